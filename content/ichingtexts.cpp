// Judgement and image texts of the hexagrams used by the readings.
// Each text is written for this program; lines are joined by CR LF.

#include "ichingtexts.h"

namespace content {

const std::array<HexagramTexts, 33> kHexagramTexts = {{
    // 1 Gathering Together
    {
        "Gathering Together. People assemble around a leader and a purpose they share.\r\n"
        "A crowd needs a center worthy of it to hold it together, or it soon scatters again.\r\n"
        "Respect whatever binds the group, as rulers long ago revered their forebears.\r\n"
        "Look for someone able to lead, and keep the meeting honest and open.\r\n"
        "Give freely now, and the gift will come back to you as good fortune.\r\n"
        "A plan pursued jointly, with a clear aim, has every chance of success.",
        "A lake sits on the land, and water from all around collects in it.\r\n"
        "Where so much water pools, a flood can burst out with no warning at all.\r\n"
        "When many people gather, keep your gear mended and your safeguards ready.\r\n"
        "Then a sudden turn of events finds you prepared instead of caught off guard."
    },
    // 2 Approach
    {
        "Approach. Things are on the rise, and strength is coming closer by the day.\r\n"
        "Hold to a steady, honest course and this can turn out very well indeed.\r\n"
        "Make good use of the season, since every spring leads on toward autumn.\r\n"
        "In the eighth month the tide will turn, so act while conditions are kind.",
        "The earth rises above the lake, a bank of high ground at the water's edge.\r\n"
        "From the shore, the land leans over the water and comes close to it.\r\n"
        "Come close to others in the same way, with a care that does not run out.\r\n"
        "Let your willingness to teach be as deep and patient as the lake.\r\n"
        "Let your acceptance be as broad as the earth, which turns no one away.\r\n"
        "Stand by the people who rely on you, and shelter them without counting the cost."
    },
    // 3 Enthusiasm
    {
        "Enthusiasm. When eagerness is shared, people move easily and much becomes possible.\r\n"
        "Now is the moment to enlist helpers and to get your forces, or your plans, moving.",
        "Thunder bursts up from the ground, and its rumble travels across the land.\r\n"
        "After the long hush of winter, the first storm stirs every living thing awake.\r\n"
        "Tension held in for months breaks loose, and with it come relief and gladness.\r\n"
        "Long ago, rulers answered such moments with music that celebrated worthy deeds.\r\n"
        "They played it with solemn devotion before the highest power.\r\n"
        "And they played it in memory of those who came before them.\r\n"
        "Feeling that is honestly expressed has this power to bring people together."
    },
    // 4 Return
    {
        "Return. After a time of decline, the light comes back and things begin to improve.\r\n"
        "The change is natural, not forced, and your comings and goings meet no harm.\r\n"
        "Friends gather again, and nothing about their arrival is amiss.\r\n"
        "The path runs out and back, and on the seventh day it turns for home.\r\n"
        "Renewal keeps its own rhythm and cannot be rushed.\r\n"
        "Now it helps to have a place to head for.",
        "Thunder sleeps deep inside the earth as the year reaches its turning point.\r\n"
        "The new energy is barely awake, and it should be left undisturbed.\r\n"
        "In ancient times the frontier gates were shut at midwinter.\r\n"
        "Traders and travelers stayed at home, and the roads lay empty.\r\n"
        "Even the ruler stayed in his palace rather than inspect his lands.\r\n"
        "Anything newly begun is delicate and needs rest to gain strength.\r\n"
        "Give a fresh start quiet and patience, and let it grow at its own pace."
    },
    // 5 Modesty
    {
        "Modesty. Those who ask for no more than their due find that things go well for them.\r\n"
        "Finish what you begin, and let the work speak for itself without boasting.",
        "A mountain lies hidden inside the earth, lofty yet out of sight beneath the plain.\r\n"
        "Its height serves to fill and raise the low country that surrounds it.\r\n"
        "Cut back wherever there is excess, and make good wherever there is want.\r\n"
        "Measure fairly, so that each person and each thing receives what is fitting.\r\n"
        "Such evenhandedness brings balance to whatever is in your care."
    },
    // 6 Contemplation
    {
        "Contemplation. Be wholly present, like one ready for a sacred rite not yet begun.\r\n"
        "Others notice a calm and sincere mind, and their confidence in you grows.\r\n"
        "Lead by example rather than pressure, and people will gladly go along.",
        "Wind sweeps across the land and finds its way into every hollow.\r\n"
        "Whatever stands on the ground feels it go by.\r\n"
        "Rulers of long ago made journeys to see every part of their realm.\r\n"
        "They watched how ordinary people lived, and only then offered guidance.\r\n"
        "Look carefully before you advise, and your advice will fit those who hear it."
    },
    // 7 Decrease
    {
        "Decrease. Letting something go, if it is done honestly, leads to great good fortune.\r\n"
        "Nothing about it is wrong, and you can hold steadily to this course.\r\n"
        "Any task you begin in this frame of mind can prosper.\r\n"
        "When resources are thin, a modest gift from the heart is all that is needed.\r\n"
        "A pair of plain dishes is offering enough for the ceremony.\r\n"
        "It is the spirit behind the act that counts, not its display.\r\n"
        "Take from below to build up what is above, and do it without bitterness.",
        "A lake lies below the mountain, and its water slowly rises off as mist.\r\n"
        "The lake grows smaller, but the slopes above turn green from what it gives.\r\n"
        "Likewise, keep your temper in check and rein in your cravings.\r\n"
        "Giving up some of your baser urges leaves more room for what is best in you."
    },
    // 8 Preponderance of the Small
    {
        "Preponderance of the Small. Attention to little things is what brings success now.\r\n"
        "Stay steady, and keep inside the limits that suit your position.\r\n"
        "Modest tasks may go ahead; leave large ambitions for another day.\r\n"
        "Learn from a bird on the wing: for now it is wiser to come down than to climb.\r\n"
        "Fly too high, and there is nowhere left to land.\r\n"
        "Staying low, near the ground, leads to great good fortune.\r\n"
        "This is a season for humility and fine detail, not for sweeping schemes.",
        "Thunder rumbles over the mountaintop, nearer than usual, but it soon dies away.\r\n"
        "The storm comes close without unleashing its full strength.\r\n"
        "In your own behavior, err a little on the side of respect.\r\n"
        "When mourning, err toward sorrow; when spending, err toward saving.\r\n"
        "In small matters, give slightly more care than convention requires."
    },
    // 9 The Corners of the Mouth
    {
        "The Corners of the Mouth: this figure is about nourishment of body and mind.\r\n"
        "Being consistent in what you take in brings good fortune.\r\n"
        "Notice whom a person feeds and what they reach for to feed themselves.\r\n"
        "That tells you much about who they are.\r\n"
        "Be careful what you cultivate, in yourself and in those who rely on you.",
        "Thunder stirs beneath the mountain, like a lower jaw moving under a fixed upper one.\r\n"
        "Above, the mountain is unmoving; below, the thunder is restless.\r\n"
        "Mind what comes out of your mouth, and choose your words with care.\r\n"
        "Mind what goes into it too, and keep your eating and drinking in measure."
    },
    // 10 Development
    {
        "Development. Progress comes slowly, stage by stage, like a traditional wedding.\r\n"
        "Each step of the old custom is honored in turn, and none is left out.\r\n"
        "Advancing gradually in this way leads to good fortune.\r\n"
        "Patience and constancy will serve you well.",
        "A tree grows on a mountainside, gaining height slowly, year by year.\r\n"
        "Its roots hold fast, and in time it can be seen from far across the land.\r\n"
        "Let your own good character grow just as quietly and steadily.\r\n"
        "An example lived patiently does more to better a community's ways than any decree."
    },
    // 11 Work on What Has Been Spoiled
    {
        "Work on What Has Been Spoiled. What has fallen into ruin can be put right, and well.\r\n"
        "This is the moment to take on a hard task, even one that carries real risk.\r\n"
        "Before you begin, spend three days working out how the damage came about.\r\n"
        "Once you have begun, spend three days making sure the new order holds.\r\n"
        "Thinking things through at both ends stops the old mistake from creeping back.",
        "Wind is trapped low under the mountain, and the plants there wither.\r\n"
        "Air that has gone stale must be stirred before anything can thrive again.\r\n"
        "Wake those around you from their torpor and renew their courage.\r\n"
        "Help them build up the inner strength that keeps a community sound."
    },
    // 12 Inner Truth
    {
        "Inner Truth. Honesty strong enough to move even pigs and fish leads to good fortune.\r\n"
        "When you are wholly sincere, even those hardest to reach will answer.\r\n"
        "A great venture, even a dangerous journey, can succeed in this spirit.\r\n"
        "Steady honesty keeps that inner power alive.",
        "Wind passes over the lake, and the water's surface ripples in answer.\r\n"
        "Hear out every side of a dispute with an open and patient mind.\r\n"
        "Hold back the harshest verdict until you truly understand what happened."
    },
    // 13 Preponderance of the Great
    {
        "Preponderance of the Great. The roof beam bends under more weight than it can bear.\r\n"
        "Its middle is heavy and strong, its ends are weak, and the whole house is at risk.\r\n"
        "Do not stand still: find a way out, and move gently and with good sense.\r\n"
        "Handled with care, even an emergency like this can turn out well.",
        "The lake has risen over the treetops, and the woods stand under water.\r\n"
        "This is an extraordinary time, and the usual order is upended.\r\n"
        "Should you find yourself alone, there is no need to be afraid.\r\n"
        "If you have to step back from public life, do so without losing heart.\r\n"
        "Keep to what you know is right, even if no one else sees it.\r\n"
        "Like trees beneath a flood, hold on by your roots until the waters fall."
    },
    // 14 Increase
    {
        "Increase. A season of gain, when those on top share generously with those beneath.\r\n"
        "This is a good time to start something and to set off with a clear aim.\r\n"
        "While the gain lasts, even a bold, risky venture should go well.",
        "Wind and thunder feed each other, and each grows stronger because of the other.\r\n"
        "When you notice something admirable in another person, learn from it.\r\n"
        "When you catch yourself in a fault, drop the habit at once.\r\n"
        "Improvement of this kind adds up, a little more each day."
    },
    // 15 Duration
    {
        "Duration. What endures is not stiff; it renews itself without losing its course.\r\n"
        "This leads to success and leaves nothing to regret; constancy pays.\r\n"
        "Having a destination helps, and so does continuing on toward it.",
        "Thunder and wind travel together, ever in motion, yet always partners.\r\n"
        "Be like them: keep to the path you have chosen and hold your aim fixed.\r\n"
        "Your way can stay steady even while everything around you shifts."
    },
    // 16 Shock
    {
        "Shock. A sudden upheaval leads to success for those who face it well.\r\n"
        "The thunderclap brings a moment of alarm, and afterward laughter and relief.\r\n"
        "Its boom startles people across a hundred miles of country.\r\n"
        "Yet whoever stays calm keeps hold of the sacred vessel and does not spill a drop.\r\n"
        "Composure of this kind turns the fright into a lesson and a source of strength.",
        "Thunder follows thunder, and the storm rolls on and on.\r\n"
        "Each new crash shakes everything within its reach.\r\n"
        "Let the awe it stirs in you become a reason to put your affairs straight.\r\n"
        "Look honestly into your own heart and mend whatever you find amiss there."
    },
    // 17 Following
    {
        "Following. To be followed, first learn to follow and to move with the times.\r\n"
        "Stay steady and honest, and great success can come with nothing to regret.",
        "Thunder lies down in the depths of the lake, like the hush of an autumn evening.\r\n"
        "Its busy season over, the thunder withdraws and sleeps.\r\n"
        "When darkness falls, come home too and let the day end.\r\n"
        "Give yourself time to rest, and let your strength come back."
    },
    // 18 The Joyous
    {
        "The Joyous. Real joy, grounded in a steady heart, leads to success.\r\n"
        "Keep your balance, so that gladness does not slide into mere indulgence.",
        "Two lakes are joined and keep each other filled, so neither runs dry.\r\n"
        "Because their waters mingle, both stay fresh and clear.\r\n"
        "Seek out good company for conversation and for learning side by side.\r\n"
        "Knowledge that is shared keeps the mind quick and the heart light."
    },
    // 19 Before Completion
    {
        "Before Completion. Success is within reach, but the work is not done yet.\r\n"
        "A young fox is almost across the river when it lets its tail drag in the water.\r\n"
        "Rushing the final step like that spoils everything.\r\n"
        "Stay careful right to the end, as if walking over thin ice.",
        "Fire sits above water, and neither is where it naturally belongs.\r\n"
        "Flames climb and water falls, so the gap between them keeps widening.\r\n"
        "Take care to tell things apart and to understand each for what it is.\r\n"
        "Then put every piece where it fits best.\r\n"
        "Order comes from knowing where things belong."
    },
    // 20 After Completion
    {
        "After Completion. The crossing is over, and everything has found its proper place.\r\n"
        "Small matters still go well, and steadiness serves you.\r\n"
        "Things begin well, yet confusion can set in later on.\r\n"
        "When all seems settled, stay alert: decline starts in comfort.",
        "Water is over fire, like a kettle coming to the boil above the flame.\r\n"
        "The two are balanced, but if the water boils over, it drowns the fire.\r\n"
        "And if the heat is too fierce, the water boils away.\r\n"
        "Think about what could go wrong while things are still going right.\r\n"
        "Prepare early, so that trouble finds you ready for it."
    },
    // 21 Opposition
    {
        "Opposition. Even when people are at odds, small matters can still turn out well.",
        "Fire leaps upward and the lake sinks downward, each moving its own way.\r\n"
        "They never blend, yet both are part of a single world.\r\n"
        "Take part fully in the life of any group without giving up who you are.\r\n"
        "You can agree on what matters and still be different in everything else."
    },
    // 22 The Well
    {
        "The Well. Villages are built, abandoned and rebuilt elsewhere, but the well stays put.\r\n"
        "Draw from it as much as you like; the water never runs lower or higher.\r\n"
        "All who come by may drink from it, and none is refused.\r\n"
        "People are like that well: deep down, the same spring feeds every generation.\r\n"
        "Yet the water is useless if the rope falls short of it.\r\n"
        "And if the pail cracks on the way up, the whole effort comes to nothing.\r\n"
        "Reach down to the source, and look after the tools that bring it up.",
        "Water climbs through the wood, the way a plant lifts sap up from the soil.\r\n"
        "Support the people around you in their daily labor and keep their spirits up.\r\n"
        "Show them that they thrive by aiding each other, like the parts of one plant."
    },
    // 23 Difficulty at the Beginning
    {
        "Difficulty at the Beginning. Something new is struggling to be born amid confusion.\r\n"
        "Whoever holds steady through the struggle can achieve a great deal.\r\n"
        "Do not hurry to launch any venture yet.\r\n"
        "Look for allies instead, and give responsibility to people you trust.",
        "Clouds and thunder crowd the sky, but the storm has not broken yet.\r\n"
        "All is in motion, and nothing has settled into a clear shape.\r\n"
        "Now is the time to sort the chaos into a pattern.\r\n"
        "Separate the tangled threads and set them straight, as a weaver readies a loom."
    },
    // 24 Obstruction
    {
        "Obstruction. Danger blocks the road ahead, and pushing through by force will fail.\r\n"
        "Head southwest, toward the open plains, rather than northeast into the mountains.\r\n"
        "Ask for help from someone who is both wise and capable.\r\n"
        "Holding steady leads to good fortune.",
        "Water is caught high on the mountain, held back by rock so it cannot run down.\r\n"
        "With its way barred, it pools and waits until it finds an outlet.\r\n"
        "When you are blocked, look first at yourself and at how you have acted.\r\n"
        "Use the hindrance to grow in character, and it will have taught you something."
    },
    // 25 Dispersion
    {
        "Dispersion. Hardness of heart and old divisions dissolve, and things go well.\r\n"
        "The ruler visits the temple so that the people can come together in shared devotion.\r\n"
        "A major undertaking, even one that means a long crossing, can now succeed.\r\n"
        "Keep faith with what is right.",
        "Wind moves across the water and breaks up the ice that has formed on it.\r\n"
        "What was stiff and divided starts to flow again.\r\n"
        "Long ago, rulers honored the divine with offerings and raised sanctuaries.\r\n"
        "Common rites reunited people who had drifted apart."
    },
    // 26 Conflict
    {
        "Conflict. You mean well and act in good faith, yet you meet resistance.\r\n"
        "Pausing midway, out of prudence, leads to good fortune.\r\n"
        "Fighting on to the bitter end leads to misfortune.\r\n"
        "Take the matter to someone wise and impartial.\r\n"
        "This is not the moment for a long journey or a big gamble.\r\n"
        "Stay out of risky ventures until the dispute has been resolved.",
        "Heaven climbs and water runs down, so the two pull away from each other.\r\n"
        "Movement in opposite directions is what conflict looks like.\r\n"
        "Whatever you take on, give the most thought to how it begins.\r\n"
        "Clear agreements made at the outset head off quarrels later."
    },
    // 27 Waiting
    {
        "Waiting. Honest trust lights up the way ahead and leads to success.\r\n"
        "Holding steady brings good fortune.\r\n"
        "When the time is ripe, even a great and risky venture can succeed.\r\n"
        "Wait calmly and without doubt until the moment to act arrives.",
        "Clouds are climbing into the sky, and rain is coming.\r\n"
        "Nothing will make it fall sooner; it arrives when it is ready.\r\n"
        "Meanwhile, take your meals, enjoy good company and keep your spirits up.\r\n"
        "Quietly build up your strength while you wait."
    },
    // 28 Fellowship with Men
    {
        "Fellowship with Men. People meet in the open country, away from petty interests.\r\n"
        "Success follows, and even a large and daring venture can be attempted.\r\n"
        "Real community rests on goals that benefit all, not on a private clique.\r\n"
        "Steady, upright conduct keeps such a bond strong.",
        "Heaven and fire share a direction, for flames leap toward the sky.\r\n"
        "Fire high in the heavens casts its light on everything below.\r\n"
        "To make a community work, know the different families and groups within it.\r\n"
        "Draw clear distinctions, so that each part can find its place."
    },
    // 29 Possession in Great Measure
    {
        "Possession in Great Measure. Wealth and influence abound, and success is complete.\r\n"
        "Hold them with humility and kindness, and plenty becomes a blessing for everyone.",
        "Fire blazes high in the sky and sheds light on all things.\r\n"
        "Nothing stays hidden under the noonday sun.\r\n"
        "Use your good fortune to check what is harmful and to foster what is good.\r\n"
        "That is how to stay in step with the generous order of the world."
    },
    // 30 The Caldron
    {
        "The Caldron. Like the sacred pot that cooked offerings, this time feeds the spirit.\r\n"
        "Nourish the best in yourself and in others, and great good fortune will follow.",
        "Fire burns on top of wood, just as flames lick at the base of the caldron.\r\n"
        "The wood keeps the fire going, and the food in the pot above is cooked.\r\n"
        "Take up your proper place and fill it with dignity and care.\r\n"
        "From there you can carry out the task that life has handed you."
    },
    // 31 Splitting Apart
    {
        "Splitting Apart. Dark and petty forces are eroding what is strong and upright.\r\n"
        "Do not set out on anything now; keep quiet and wait for the tide to change.",
        "The mountain sits on the earth, but the ground beneath it is wearing away.\r\n"
        "A peak balanced on too narrow a base must one day come down.\r\n"
        "People at the top keep their footing by caring generously for those who support them.\r\n"
        "A wide and solid foundation keeps the whole house standing."
    },
    // 32 Coming to Meet
    {
        "Coming to Meet. Something that looks harmless turns up unexpectedly and gains sway.\r\n"
        "Do not tie yourself to it or hand power to what may soon outgrow your control.",
        "Wind blows beneath the sky and touches all it passes over.\r\n"
        "Nothing on earth is beyond its reach.\r\n"
        "Like it, a leader's decisions must be announced clearly and carried to every region.\r\n"
        "Good words need to travel far before they can do their work."
    },
    // 33 The Taming Power of the Small
    {
        "The Taming Power of the Small. Success can come, but only by gentle means.\r\n"
        "Heavy clouds roll in from the west, yet so far no rain has fallen.\r\n"
        "Great deeds must wait; until then, rely on friendly persuasion and small steps.",
        "Wind races through the sky, high above the earth.\r\n"
        "For a while it herds the clouds together but cannot yet bring them to rain.\r\n"
        "Use this pause to polish the way you present yourself to the world.\r\n"
        "Work on your manners and your skills until a larger opportunity arrives."
    },
}};

}  // namespace content
