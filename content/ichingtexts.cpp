// Judgement and image texts of the hexagrams used by the readings.
// Each text is written for this program; lines are joined by CR LF.

#include "ichingtexts.h"

namespace content {

const std::array<HexagramTexts, 33> kHexagramTexts = {{
    // 1 Gathering Together
    {
        "Gathering Together. People come together around a leader and a shared purpose.\r\n"
        "Such a gathering needs a centre that is worthy of it, or it falls apart again.\r\n"
        "Honour what holds the group together, as the old kings honoured their ancestors.\r\n"
        "Seek out the person who can lead, and let the meeting be open and sincere.\r\n"
        "A generous offering made at this time brings good fortune.\r\n"
        "It is favourable to set out together on a clear undertaking.",
        "The lake rises above the earth, and its waters gather in one place.\r\n"
        "Where much water collects, it may break its banks without warning.\r\n"
        "So the wise person keeps tools and defences in good order.\r\n"
        "Prepared for the unexpected, they meet trouble before it can take them by surprise."
    },
    // 2 Approach
    {
        "Approach. A time of growth is coming, and the stronger forces draw near.\r\n"
        "Great success is possible for one who stays steady and upright.\r\n"
        "Use the season well, for every spring turns towards autumn in the end.\r\n"
        "By the eighth month the tide will turn, so act while the favour lasts.",
        "The earth stands above the lake, high ground along the water's edge.\r\n"
        "From the shore the land looks down upon the water and draws close to it.\r\n"
        "So the wise person comes near to others with a care that never runs dry.\r\n"
        "Their wish to teach is as deep and patient as the lake itself.\r\n"
        "Their tolerance is as wide as the earth, which shuts out no one.\r\n"
        "They support and protect the people without setting any limit."
    },
    // 3 Enthusiasm
    {
        "Enthusiasm. A shared eagerness moves people easily and makes much possible.\r\n"
        "It is favourable to appoint helpers and to set armies, or plans, in motion.",
        "Thunder rises out of the earth, and its sound rolls across the land.\r\n"
        "After the long stillness of winter, the first storm wakes every living thing.\r\n"
        "Its release of pent-up force brings relief and a sense of joy.\r\n"
        "So the ancient kings made music to honour what is good and worthy.\r\n"
        "They offered it to the highest power with solemn and heartfelt feeling.\r\n"
        "They shared it in remembrance of their ancestors.\r\n"
        "The wise person learns that true feeling, rightly expressed, unites people."
    },
    // 4 Return
    {
        "Return. After a time of decline the light comes back, and things turn for the better.\r\n"
        "The movement is natural and unforced, so going out and coming in bring no harm.\r\n"
        "Friends arrive, and nothing they do is a mistake.\r\n"
        "The way leads back and forth, and the turn comes on the seventh day.\r\n"
        "Renewal cannot be hurried; it follows its own rhythm.\r\n"
        "It is favourable to have somewhere to go.",
        "Thunder lies deep within the earth, resting at the turn of the year.\r\n"
        "The new force has only begun to stir and must not be disturbed.\r\n"
        "So at the winter solstice the old kings closed the passes.\r\n"
        "Merchants and travellers stayed where they were, and nobody went out.\r\n"
        "The ruler himself did not tour the provinces at that time.\r\n"
        "A beginning is fragile and needs rest to grow strong.\r\n"
        "The wise person gives a fresh start quiet and time, and does not force it."
    },
    // 5 Modesty
    {
        "Modesty. The modest person succeeds, because they ask for no more than is due.\r\n"
        "The wise person carries things through to the end and does not boast of them.",
        "Within the earth there is a mountain, high yet hidden below the plain.\r\n"
        "The mountain's height is put in service of the low land around it.\r\n"
        "So the wise person takes from what is too much and adds to what is too little.\r\n"
        "They weigh things fairly and give each its proper share.\r\n"
        "In this way they bring balance to all they are responsible for."
    },
    // 6 Contemplation
    {
        "Contemplation. Like a priest who has washed before the rite, be fully present.\r\n"
        "Sincere and dignified inner attention is seen by others, and they look up in trust.\r\n"
        "Lead by what you are, not by force, and people will follow of their own accord.",
        "The wind blows over the earth and reaches into every corner of it.\r\n"
        "Nothing on the ground is left untouched by its passing.\r\n"
        "So the kings of old travelled through the regions of the land.\r\n"
        "They looked closely at the lives of the people and then gave teaching.\r\n"
        "The wise person learns to observe first and only then to guide others."
    },
    // 7 Decrease
    {
        "Decrease. Giving something up, when done with sincerity, brings great good fortune.\r\n"
        "There is no blame in it, and one may remain firm and steady.\r\n"
        "It is favourable to undertake something in this spirit.\r\n"
        "Even when means are scarce, a small offering made with a true heart is enough.\r\n"
        "Two simple bowls of food may serve for the rite.\r\n"
        "What matters is the inner attitude, not the outward show.\r\n"
        "Lessen what is below to strengthen what is above, but do it without resentment.",
        "At the foot of the mountain lies the lake, and its water seeps away.\r\n"
        "The lake loses something, yet the mountain is enriched by its moisture.\r\n"
        "So the wise person restrains anger and holds back unruly desire.\r\n"
        "By lessening the lower impulses, they strengthen the higher life."
    },
    // 8 Preponderance of the Small
    {
        "Preponderance of the Small. Success comes through care with small things.\r\n"
        "It is favourable to stay firm and to remain within your proper limits.\r\n"
        "Small matters may be undertaken, but great matters should be left alone.\r\n"
        "The flying bird brings a message: do not strive upward, stay below.\r\n"
        "A bird that climbs too high finds no place to rest.\r\n"
        "Keeping low and close to the ground brings great good fortune.\r\n"
        "This is a time for modesty and attention to detail, not for grand plans.",
        "Thunder sounds over the mountain, closer than usual, yet its roll is brief.\r\n"
        "The voice of the storm comes near but does not strike with full force.\r\n"
        "So the wise person leans a little towards too much reverence in conduct.\r\n"
        "In grief they lean towards too much sorrow, in spending towards thrift.\r\n"
        "In small things they choose to do a little more than custom asks."
    },
    // 9 The Corners of the Mouth
    {
        "The Corners of the Mouth: this hexagram speaks of nourishment, of body and of mind.\r\n"
        "Steadiness in what you take in brings good fortune.\r\n"
        "Watch how people care for others and what they seek to feed themselves with.\r\n"
        "From that you can know their character.\r\n"
        "Choose carefully what you nourish in yourself and in those who depend on you.",
        "At the foot of the mountain there is thunder, like a jaw that moves and is still.\r\n"
        "The mountain stays fixed above while the thunder stirs below.\r\n"
        "So the wise person is careful with the words that go out of the mouth.\r\n"
        "They are moderate in the food and drink that go into it."
    },
    // 10 Development
    {
        "Development. Things progress slowly and step by step, as a bride is given in marriage.\r\n"
        "Every stage of the custom is observed, and nothing is skipped.\r\n"
        "Such gradual progress brings good fortune.\r\n"
        "It is favourable to remain steady and patient.",
        "On the mountain there grows a tree, slowly and in its own good time.\r\n"
        "Firmly rooted, it becomes visible to the whole country around.\r\n"
        "So the wise person abides in dignity and goodness, letting them grow.\r\n"
        "By patient example they slowly improve the customs of the people."
    },
    // 11 Work on What Has Been Spoiled
    {
        "Work on What Has Been Spoiled. What has decayed can be repaired, with great success.\r\n"
        "It is favourable to cross the great water and take on the difficult task.\r\n"
        "Before starting, think for three days about what led to the decay.\r\n"
        "After starting, watch for three days that the new way holds firm.\r\n"
        "Careful thought before and after keeps the old fault from returning.",
        "The wind blows low along the foot of the mountain and spoils the growth there.\r\n"
        "The stale air must be stirred so that things can grow fresh again.\r\n"
        "So the wise person rouses the people and gives them new spirit.\r\n"
        "They strengthen and nourish the character of those around them."
    },
    // 12 Inner Truth
    {
        "Inner Truth. Sincerity that reaches even pigs and fishes brings good fortune.\r\n"
        "When your heart is truly open, even those hardest to reach respond to you.\r\n"
        "It is favourable to cross the great water.\r\n"
        "Staying firm and honest keeps this inner strength alive.",
        "Wind moves over the lake and stirs the surface of the water.\r\n"
        "So the wise person talks over disputes and questions of justice with care.\r\n"
        "They delay the harshest sentence, seeking to understand before judging."
    },
    // 13 Preponderance of the Great
    {
        "Preponderance of the Great. The ridgepole sags under a load too heavy for it.\r\n"
        "The middle is strong but the ends are weak, and the building is in danger.\r\n"
        "It is favourable to have somewhere to go; act, but do it gently and wisely.\r\n"
        "Such a crisis, handled with care, brings success.",
        "The lake rises above the trees and its water covers them.\r\n"
        "This is an exceptional time, when the ordinary order is overturned.\r\n"
        "So the wise person, standing alone, has no fear.\r\n"
        "Even if they must withdraw from the world, they are not dismayed.\r\n"
        "They hold to what they know is right, even when nobody agrees.\r\n"
        "Like a tree beneath the flood, they keep their roots and wait."
    },
    // 14 Increase
    {
        "Increase. A time of gain, when those above give freely to those below.\r\n"
        "It is favourable to undertake something and to set out with purpose.\r\n"
        "Even crossing the great water will go well while the gain lasts.",
        "Wind and thunder strengthen each other, each making the other greater.\r\n"
        "So the wise person, seeing good in others, takes it up as their own.\r\n"
        "When they find faults in themselves, they get rid of them.\r\n"
        "In this way they grow a little more with every day."
    },
    // 15 Duration
    {
        "Duration. What lasts is not rigid but renews itself without losing its way.\r\n"
        "This brings success and no blame; it is favourable to remain steady.\r\n"
        "It is favourable to have somewhere to go, and to keep going.",
        "Thunder and wind come together, always moving, yet always the same pair.\r\n"
        "So the wise person stands firm and does not change direction.\r\n"
        "Their course holds steady while the world around them keeps moving."
    },
    // 16 Shock
    {
        "Shock. A sudden upheaval brings success to those who meet it well.\r\n"
        "When the thunder comes, there is fear at first, then laughter and relief.\r\n"
        "The storm frightens people for a hundred miles around.\r\n"
        "Yet the one who keeps calm holds the ritual cup steady and spills nothing.\r\n"
        "Inner composure turns the shock into a lesson and a source of strength.",
        "Thunder follows thunder, and the roll of the storm goes on and on.\r\n"
        "Its repeated crash shakes everything it reaches.\r\n"
        "So the wise person, in fear and trembling, sets their life in order.\r\n"
        "They search their own heart and correct what is wrong there."
    },
    // 17 Following
    {
        "Following. To be followed, you must first learn to follow and adapt to the times.\r\n"
        "Great success is possible if you stay firm and upright; then there is no blame.",
        "Thunder rests in the middle of the lake, as in the quiet of an autumn evening.\r\n"
        "After its season of activity, the thunder withdraws to rest.\r\n"
        "So the wise person goes indoors at nightfall.\r\n"
        "They let themselves rest and recover their strength."
    },
    // 18 The Joyous
    {
        "The Joyous. True joy, rooted in a firm heart, brings success.\r\n"
        "It is favourable to stay steady, so that gladness does not turn into mere excess.",
        "Two lakes lie side by side and feed each other, so neither dries up.\r\n"
        "Their shared waters stay fresh and alive.\r\n"
        "So the wise person joins with friends to talk and study together.\r\n"
        "Shared learning keeps the mind lively and the heart glad."
    },
    // 19 Before Completion
    {
        "Before Completion. Success is in sight, but the task is not yet finished.\r\n"
        "The little fox has nearly crossed the stream when its tail gets wet.\r\n"
        "Nothing is gained by such haste at the last step.\r\n"
        "Move with care to the very end, as one who crosses thin ice.",
        "Fire burns above the water, each in a place that does not suit it.\r\n"
        "Fire rises and water sinks, so the two draw ever further apart.\r\n"
        "So the wise person is careful in telling one thing from another.\r\n"
        "They put each thing in its proper place.\r\n"
        "Order grows from knowing what belongs where."
    },
    // 20 After Completion
    {
        "After Completion. The crossing is made and everything stands in its right place.\r\n"
        "Success remains in small matters, and it is favourable to remain firm.\r\n"
        "At the start there is good fortune, but at the end disorder may come.\r\n"
        "When all seems finished, stay watchful, for decline begins in ease.",
        "Water stands above fire, and the pot over the flame comes to the boil.\r\n"
        "The two are in balance, but if the water boils over, the fire is put out.\r\n"
        "If the fire grows too hot, the water dries away.\r\n"
        "So the wise person thinks of misfortune before it comes.\r\n"
        "They take steps in good time to guard against it."
    },
    // 21 Opposition
    {
        "Opposition. In a time of estrangement, small matters can still go well.",
        "Fire flames upward and the lake seeps downward, each going its own way.\r\n"
        "The two elements never mix, and yet both belong to the one world.\r\n"
        "So the wise person shares common ground with others yet keeps their own nature.\r\n"
        "They can agree in what matters and still differ in their own ways."
    },
    // 22 The Well
    {
        "The Well. Towns rise and fall and move from place to place, yet the well endures.\r\n"
        "However much is drawn from it, its water level stays the same.\r\n"
        "Everyone who passes by may drink, and none is turned away.\r\n"
        "Human nature is like this well: its deep source is the same in every age.\r\n"
        "But the water helps no one if the rope is too short to reach it.\r\n"
        "And if the bucket breaks before it reaches the top, all the work is wasted.\r\n"
        "Go down to the source, and take care with the means by which you draw on it.",
        "Water rises up through the wood, as a plant draws sap from the ground.\r\n"
        "So the wise person encourages the people at their work.\r\n"
        "They urge them to help one another, as the parts of a plant support each other."
    },
    // 23 Difficulty at the Beginning
    {
        "Difficulty at the Beginning. A new thing is born out of confusion and strain.\r\n"
        "Great success is possible for one who stays steady through it.\r\n"
        "Do not rush ahead to undertake anything yet.\r\n"
        "It is favourable to find helpers and to put trusted people in charge.",
        "Clouds and thunder fill the sky, and the storm has not yet broken.\r\n"
        "Everything is in motion, and no clear form has taken shape.\r\n"
        "So the wise person brings order out of the confusion.\r\n"
        "They sort and weave the tangled threads, as one sets up a loom."
    },
    // 24 Obstruction
    {
        "Obstruction. The way ahead is blocked by danger, and forcing it will fail.\r\n"
        "The southwest, the open plain, is favourable; the northeast, the mountain, is not.\r\n"
        "It is favourable to seek out a wise and able person for help.\r\n"
        "Staying firm and steady brings good fortune.",
        "Water lies on the mountain, held up by the rock and unable to flow down.\r\n"
        "Its path is blocked, and it must gather until it finds a way.\r\n"
        "So the wise person turns attention inward and looks at their own conduct.\r\n"
        "They work on their character, and so the obstacle becomes a teacher."
    },
    // 25 Dispersion
    {
        "Dispersion. Hard hearts and divisions melt away, and this brings success.\r\n"
        "The king goes to his temple to draw the people together in shared reverence.\r\n"
        "It is favourable to cross the great water.\r\n"
        "Holding firm to what is right is favourable.",
        "The wind blows over the water and breaks up the ice that has formed there.\r\n"
        "What was frozen and separate begins to move again.\r\n"
        "So the kings of old made offerings to the highest and built temples.\r\n"
        "Shared worship gathered people whose hearts had grown apart."
    },
    // 26 Conflict
    {
        "Conflict. You are sincere, yet you find yourself blocked and opposed.\r\n"
        "Stopping halfway, out of caution, brings good fortune.\r\n"
        "Pressing the quarrel to the bitter end brings misfortune.\r\n"
        "It is favourable to see someone wise who can judge fairly.\r\n"
        "It is not favourable to cross the great water now.\r\n"
        "Avoid risky ventures until the dispute is settled.",
        "Heaven rises upward and water flows downward, and the two move apart.\r\n"
        "Their opposite movement is the picture of conflict.\r\n"
        "So the wise person thinks carefully about the beginning of every undertaking.\r\n"
        "Clear agreements at the start prevent quarrels later on."
    },
    // 27 Waiting
    {
        "Waiting. Sincere confidence makes the path bright and brings success.\r\n"
        "Steadiness brings good fortune.\r\n"
        "It is favourable to cross the great water when the time is right.\r\n"
        "Wait calmly, without doubt, until the moment comes to act.",
        "Clouds rise up to heaven, and the rain is on its way.\r\n"
        "Nothing can be done to hurry it; it will fall in its own time.\r\n"
        "So the wise person eats and drinks and stays of good cheer.\r\n"
        "They gather strength quietly while they wait."
    },
    // 28 Fellowship with Men
    {
        "Fellowship with Men. People meet openly in the field, far from narrow interests.\r\n"
        "This brings success, and it is favourable to cross the great water.\r\n"
        "True fellowship must rest on aims that serve everyone, not a private faction.\r\n"
        "It is favourable for the wise person to remain firm and upright.",
        "Heaven and fire move the same way, for flames rise up towards the sky.\r\n"
        "Fire in the heavens lights up everything below.\r\n"
        "So the wise person sorts people into their kinds and groups.\r\n"
        "They tell things apart clearly, so that order is possible."
    },
    // 29 Possession in Great Measure
    {
        "Possession in Great Measure. Great wealth and power are given, and success is supreme.\r\n"
        "Held with modesty and kindness, such abundance becomes a blessing to all.",
        "Fire burns high in heaven, and its light shines on everything.\r\n"
        "Nothing stays hidden from a sun at its height.\r\n"
        "So the wise person holds back evil and encourages what is good.\r\n"
        "In this way they follow the kind will of heaven."
    },
    // 30 The Caldron
    {
        "The Caldron. Like the sacred vessel that cooks the offering, this time nourishes culture.\r\n"
        "Feed what is highest in you and in others, and great good fortune follows.",
        "Fire burns over wood, as flames burn beneath the caldron.\r\n"
        "The wood feeds the fire, and the vessel above is filled and warmed.\r\n"
        "So the wise person takes their right place with dignity and care.\r\n"
        "In this way they hold firm to what fate has given them to fulfil."
    },
    // 31 Splitting Apart
    {
        "Splitting Apart. What is low and dark wears away what is strong and upright.\r\n"
        "This is no time to set out; keep still and wait for the tide to turn.",
        "The mountain rests on the earth, but its base is being eaten away.\r\n"
        "A mountain that stands too narrow on its base will one day fall.\r\n"
        "So those above secure their position by being generous to those below.\r\n"
        "A broad and firm foundation keeps the whole house standing."
    },
    // 32 Coming to Meet
    {
        "Coming to Meet. A force that seems weak arrives unexpectedly and gains influence.\r\n"
        "Do not bind yourself to it; do not give power to what will grow beyond control.",
        "Under heaven the wind blows, and it reaches everything it passes.\r\n"
        "Nothing in the world escapes its touch.\r\n"
        "So the ruler sends out commands and makes them known in every corner of the land.\r\n"
        "The wise person learns that good words must travel far to do their work."
    },
    // 33 The Taming Power of the Small
    {
        "The Taming Power of the Small. Success is possible, but only through gentle means.\r\n"
        "Thick clouds drift in from the west, but they have not yet brought rain.\r\n"
        "The time for great deeds has not come; use friendly persuasion meanwhile.",
        "The wind drives across the sky, high above in heaven.\r\n"
        "It gathers the clouds for a while but cannot yet make them rain.\r\n"
        "So the wise person refines the outward form of their nature.\r\n"
        "They improve their manner and their skills while waiting for a greater time."
    },
}};

}  // namespace content
