// Judgement and image texts of the hexagrams used by the readings.
// Each text is written for this program from the hexagram's name, its old
// judgement and its image; lines are joined by CR LF.
// Each entry's comment gives its picture position first, then the hexagram's
// number in the classical order of the sixty-four.

#include "ichingtexts.h"

namespace content {

// Holds a fixed table of 33 text pairs, looked up by position, so the entry marked picture
// position n sits at index n - 1 (Gathering Together, position 1, is index 0). Each element is
// brace-initialised from two string literals: the judgement first, which opens with the hexagram's
// name, then the image. Inside a text, each line except the last ends in CR LF, so no text ends
// with a line break. The outer braces belong to std::array and the inner ones to its built-in
// array. More than 33 initialisers would not compile, and fewer would leave the remaining entries
// value-initialised.
const std::array<HexagramTexts, 33> kHexagramTexts = {{
    // 1 Gathering Together, hexagram 45
    {
        "Gathering Together. People flock in, and the king visits his ancestral temple.\r\n"
        "It pays to seek out a person of real stature and to hear what they have to say.\r\n"
        "Keep faith with the purpose that brought everyone here, and the meeting will prosper.\r\n"
        "Make a generous offering rather than a token one; generosity is rewarded now.\r\n"
        "Plans made together now have good prospects, and it is wise to set them in motion.\r\n"
        "Bring your own share openly, and you will find your place among the others.",
        "Here the lake rests upon the earth, and the figure stands for people coming together.\r\n"
        "Wherever many meet, something nobody expected can happen as well.\r\n"
        "So see to your tools and your defenses while the day is still calm.\r\n"
        "A little watchfulness keeps a happy crowd from turning into a frightened one."
    },
    // 2 Approach, hexagram 19
    {
        "Approach. Something greater is drawing near, and the start could hardly be better.\r\n"
        "Things go well for those who keep to what is right while the good spell lasts.\r\n"
        "Use this favorable stretch wisely, and do not count on it going on forever.\r\n"
        "Toward the eighth month the luck turns, and whoever has grown careless will feel it.",
        "Earth lies over the lake, the higher ground keeping the water in view.\r\n"
        "Keep the same kind of watch over the people who depend on you.\r\n"
        "Never tire of teaching them, and never stop thinking about what they need.\r\n"
        "Welcome everyone, and protect them without setting a limit to your care.\r\n"
        "Patience given to others is not wasted; sooner or later it comes back to you as trust.\r\n"
        "Lead by being near at hand, not by sending orders from a distance."
    },
    // 3 Enthusiasm, hexagram 16
    {
        "Enthusiasm. It is a good moment to put helpers in charge and set your people marching.\r\n"
        "A glad and willing mood carries everyone along, so give it something worthwhile to do.",
        "Out of the earth comes thunder, loud and full of vigor.\r\n"
        "The kings of old answered such power with music of their own making.\r\n"
        "They composed it to honor the men and women whose deeds deserved praise.\r\n"
        "They performed it in full splendor as an offering to the highest god.\r\n"
        "And they let their ancestors share in the celebration.\r\n"
        "A song can move a whole people in a way that commands never will.\r\n"
        "Find what truly stirs you, and let it lift the people around you as well."
    },
    // 4 Return, hexagram 24
    {
        "Return. Success, for what went away is finding its way back.\r\n"
        "You go out and come home again, and no illness or harm touches you.\r\n"
        "Friends arrive, and there is nothing wrong in their coming.\r\n"
        "The road bends back on itself, and after seven days you are where you started.\r\n"
        "It is good to have somewhere you mean to go, and to set out for it.\r\n"
        "If you have strayed from what is good for you, turn back early and without fuss.",
        "Thunder lies within the earth, stirring where no eye can see it yet.\r\n"
        "On the day the year turned, the old kings had the border passes shut.\r\n"
        "Merchants and travelers stayed where they were, and no one took to the road.\r\n"
        "The ruler himself made no journey to look over his provinces.\r\n"
        "For that one day the whole country kept still and let the year turn.\r\n"
        "Some turning points in a life call for quiet more than for action.\r\n"
        "Mark your own with a pause before you set out on the next stretch of the way."
    },
    // 5 Modesty, hexagram 15
    {
        "Modesty. Success: the noble person sees things through to a good end.\r\n"
        "Claim less than you are owed, and let the finished work do the talking for you.",
        "Inside the earth there is a mountain, its whole height tucked out of view.\r\n"
        "Take from wherever there is more of something than anyone needs.\r\n"
        "Add it wherever there is too little, so that nobody goes short.\r\n"
        "Weigh each thing honestly before you decide who gets what.\r\n"
        "Share in a way that leaves every portion fair and even."
    },
    // 6 Contemplation, hexagram 20
    {
        "Contemplation. The hands are washed, and the offering has not yet been brought.\r\n"
        "In that still moment before the rite, everyone looks on with trust and respect.\r\n"
        "Be that sincere yourself, and those who watch you will come to believe in you.",
        "Wind travels over the earth, passing across every field and village.\r\n"
        "In early times, rulers journeyed through every region of their land.\r\n"
        "They looked closely at how the people lived and how they worked.\r\n"
        "Only after that did they decide what to teach them.\r\n"
        "Look first and advise second, and your advice will suit the ones who hear it."
    },
    // 7 Decrease, hexagram 41
    {
        "Decrease. Loss taken in good faith turns out very well and brings no blame.\r\n"
        "You may hold to this course, and it helps to know where you are heading.\r\n"
        "What is there to offer the spirits when your means are few?\r\n"
        "Two plain bowls of food are enough to honor them.\r\n"
        "It is the honesty of a gift that counts, not its size.\r\n"
        "Let go of what you can spare, and let it go without resentment.\r\n"
        "Having less can still mean having enough, if what you keep is what matters.",
        "Beneath the mountain lies a lake, still and quiet under the heights.\r\n"
        "Keep your anger in check before it starts speaking for you.\r\n"
        "Hold your cravings back before they start making your choices.\r\n"
        "Let go of a little of both, and you lose nothing worth keeping."
    },
    // 8 Preponderance of the Small, hexagram 62
    {
        "Preponderance of the Small. Things can go well, and it pays to hold steady.\r\n"
        "Little things may be undertaken now; great ones may not.\r\n"
        "A bird flies past, and all it leaves behind is the sound of its call.\r\n"
        "Reaching higher does not suit this time; keeping low does.\r\n"
        "Stay near the ground, and things will go very well for you.\r\n"
        "Let your plans be modest and your care exact.\r\n"
        "A string of small, faithful steps takes you further now than one bold leap.",
        "Thunder sounds from the mountaintop; in small things, this figure asks a little extra.\r\n"
        "In how you behave, go a little further toward courtesy than the occasion asks.\r\n"
        "In mourning, let sorrow count for more than ceremony.\r\n"
        "In spending, choose thrift over display, even when you could afford more.\r\n"
        "Small excesses of this kind are the safe ones."
    },
    // 9 The Corners of the Mouth, hexagram 27
    {
        "The Corners of the Mouth. Holding to what is right brings good fortune.\r\n"
        "This figure is about feeding, of the body and of the mind alike.\r\n"
        "Look closely at how things get their nourishment.\r\n"
        "Then look at what you go searching for to fill your own mouth.\r\n"
        "Choose the food, the company and the ideas that truly sustain you.",
        "Thunder stirs beneath the mountain; the advice of this figure begins with your mouth.\r\n"
        "Guard the words that leave it, for they are hard to call back once spoken.\r\n"
        "Keep measure with the food and drink that go into it.\r\n"
        "A mouth is a door that swings both ways, so keep an eye on it in both directions."
    },
    // 10 Development, hexagram 53
    {
        "Development. A young woman marries and goes to her husband's home, and all goes well.\r\n"
        "Keep to your course steadily, and the steadiness itself will be rewarded.\r\n"
        "Take your steps one at a time, and do not try to skip ahead.\r\n"
        "What grows gradually has time to grow strong.",
        "On the mountain stands a tree that adds a little to its height each year.\r\n"
        "Make good character your dwelling place, and stay there.\r\n"
        "Live it day after day, without making a show of it.\r\n"
        "When one household lives well, its neighbors' habits slowly change for the better."
    },
    // 11 Work on What Has Been Spoiled, hexagram 18
    {
        "Work on What Has Been Spoiled. What went wrong can be mended, and mended very well.\r\n"
        "It is a good time to attempt something large, even a crossing of wide water.\r\n"
        "Set aside three days before the fresh start and three days after it.\r\n"
        "Hurry neither the beginning nor what follows it.\r\n"
        "Roll up your sleeves: a spoiled thing does not put itself right.",
        "Wind blows beneath the mountain, and this figure is about setting things moving again.\r\n"
        "Shake people awake when they have settled into bad ways.\r\n"
        "Then help their better qualities to grow, patiently and without scolding.\r\n"
        "Stirring up and building up belong together; one without the other is not enough."
    },
    // 12 Inner Truth, hexagram 61
    {
        "Inner Truth. Let good faith reach even the pig in its sty and the fish in the stream.\r\n"
        "Such sincerity is rewarded, and with it even a great river can be crossed.\r\n"
        "Keep faith steadily; it is worth holding to, come what may.\r\n"
        "People sense honesty long before they can put a name to it.",
        "Wind moves over the lake; let this picture remind you to be gentle as well as fair.\r\n"
        "When you must judge others, take your time and hear the matter from every side.\r\n"
        "Be slow to pass the harshest sentence; mercy leaves room to put a mistake right."
    },
    // 13 Preponderance of the Great, hexagram 28
    {
        "Preponderance of the Great. Too much weight rests on the ridgepole, and it sags.\r\n"
        "Move while you still can; a clear destination helps.\r\n"
        "Success is possible if you act before the roof gives way.\r\n"
        "Lighten the load where you can instead of waiting for the crack.",
        "The lake has risen until it covers the wood, and nothing is as it usually is.\r\n"
        "Times like these ask more courage of you than ordinary ones do.\r\n"
        "If you have to stand alone, stand without fear.\r\n"
        "If you have to step back from the world, step back without gloom.\r\n"
        "Your worth does not depend on a crowd agreeing with you.\r\n"
        "Quiet confidence will carry you until ordinary days return."
    },
    // 14 Increase, hexagram 42
    {
        "Increase. Gain is on the way, and it favors having a goal and going after it.\r\n"
        "Now even a great river can be crossed, so do not shrink from a bold step.\r\n"
        "Pass on part of what comes to you, and the gain will keep growing.",
        "Wind and thunder come together in this figure of growth and gain.\r\n"
        "When you see something good in someone else, move toward it.\r\n"
        "When you find a fault in yourself, change it.\r\n"
        "Each small correction adds to who you are, and that gain is yours to keep."
    },
    // 15 Duration, hexagram 32
    {
        "Duration. Success without blame, and steadiness is rewarded.\r\n"
        "Keep a goal in front of you and keep walking toward it.\r\n"
        "Good things last when they are tended day after day.",
        "Thunder above and wind below make up the figure of what lasts.\r\n"
        "Take your stand and keep it, whatever the day brings.\r\n"
        "Let the weather change around you while your direction stays the same."
    },
    // 16 Shock, hexagram 51
    {
        "Shock. Success is possible. The thunder comes, and people start in fright.\r\n"
        "Soon afterward they are laughing and talking again.\r\n"
        "The crash startles everyone for a hundred miles around.\r\n"
        "Yet the leader of the rite holds on to the ladle and spills none of the sacred wine.\r\n"
        "Keep your hands steady when the world shakes.",
        "Thunder rolls, and then it rolls again, one crash after another.\r\n"
        "Let the fear you feel do you some good instead of harm.\r\n"
        "Put your life in order while you are still shaken.\r\n"
        "Look into yourself honestly, and correct what you find there."
    },
    // 17 Following, hexagram 17
    {
        "Following. Great success, and holding to what is right keeps you free of blame.\r\n"
        "Go along with the way things are moving, but do not let go of your principles.",
        "Thunder is hidden in the lake; this figure is about going along with the time of day.\r\n"
        "When evening comes, go indoors and let the work of the day be done.\r\n"
        "Eat, rest and leave whatever is unfinished for the morning.\r\n"
        "Keeping time with the hours of the day is a kind of following too."
    },
    // 18 The Joyous, hexagram 58
    {
        "The Joyous. Success, and it pays to stay true.\r\n"
        "Gladness that rests on honesty outlasts gladness that rests on flattery.",
        "Lake lies beside lake, and gladness is the mood of this figure.\r\n"
        "Meet with friends to talk things over and to practice what you learn.\r\n"
        "Study goes better in good company, and so does almost everything else.\r\n"
        "Laughter and learning belong at the same table."
    },
    // 19 Before Completion, hexagram 64
    {
        "Before Completion. Success lies ahead, though it has not yet arrived.\r\n"
        "A little fox has almost crossed the river when it gets its tail wet.\r\n"
        "Nothing is gained that way, however close the far bank seemed.\r\n"
        "Keep your care up until you are truly across.",
        "Fire sits over water, and the crossing is not yet made.\r\n"
        "Sort things carefully before you act on them.\r\n"
        "Learn to tell apart the things that only look alike.\r\n"
        "Then give each thing the place where it belongs.\r\n"
        "Careful order now makes the crossing possible later."
    },
    // 20 After Completion, hexagram 63
    {
        "After Completion. There is success in small things, and steadiness helps.\r\n"
        "At the start there is good fortune, while things are fresh and everyone takes care.\r\n"
        "At the close there is disorder, once attention slips and habits grow lazy.\r\n"
        "A finished job still needs looking after, or it will not stay finished.",
        "Water stands above fire, and everything seems to be where it should be.\r\n"
        "That is exactly the moment to think about what might go wrong.\r\n"
        "Picture the trouble ahead of time, and make provision against it.\r\n"
        "Calm days are the best days for careful thought.\r\n"
        "Trouble is far easier to head off before it comes than to mend afterward."
    },
    // 21 Opposition, hexagram 38
    {
        "Opposition. People pull in different directions, yet small undertakings still go well.",
        "Fire on top and a lake underneath: two very different things share one figure.\r\n"
        "Join with others wherever you agree, and work with them gladly.\r\n"
        "Remain yourself wherever you differ, without making a quarrel of it.\r\n"
        "Belonging and being different need not cancel each other."
    },
    // 22 The Well, hexagram 48
    {
        "The Well. A town may move to a new site, but the well stays where it is.\r\n"
        "It loses nothing and gains nothing; it neither runs dry nor spills over.\r\n"
        "Travelers arrive and leave again, and every one of them draws from it.\r\n"
        "If the rope comes up just short of the water, nothing is drawn.\r\n"
        "If the jug breaks on the way up, that is misfortune.\r\n"
        "What everyone needs often lies deep, so take pains to reach it.\r\n"
        "Look after the rope and the jug as carefully as the well itself.",
        "Water rests above wood, and this figure is about what keeps a community alive.\r\n"
        "Cheer people on in their daily work, and thank them for it.\r\n"
        "Urge them on to aid each other, since no one draws water alone."
    },
    // 23 Difficulty at the Beginning, hexagram 3
    {
        "Difficulty at the Beginning. Great success comes to those who keep to what is right.\r\n"
        "Do not set out on any venture yet, however eager you feel.\r\n"
        "It is wise to appoint helpers and to give them a share of the work.\r\n"
        "Every start is rough; patient hands smooth it out.",
        "Clouds and thunder fill the sky together at the start of things.\r\n"
        "Take this as your cue to bring order where there is none.\r\n"
        "Work out the overall plan first, and fit in the details afterward.\r\n"
        "Decide what goes where, and the confusion begins to clear."
    },
    // 24 Obstruction, hexagram 39
    {
        "Obstruction. The southwest is favorable, the northeast is not.\r\n"
        "Seek out a person of real wisdom and strength.\r\n"
        "Keeping to what is right brings good fortune.\r\n"
        "When the way is hard, do not force it; ask for help instead.",
        "Water lies on top of the mountain, and the way ahead is hard going.\r\n"
        "When something blocks you, turn around and look at yourself.\r\n"
        "Ask what in you could be better, and work on that.\r\n"
        "The road will open again; be the better traveler when it does."
    },
    // 25 Dispersion, hexagram 59
    {
        "Dispersion. Things go well. The king comes before the altar of his temple.\r\n"
        "A long crossing over wide water is favored now.\r\n"
        "Stay steady in what is right, even while much around you scatters.\r\n"
        "What has broken apart can be drawn back toward a shared center.",
        "Wind blows over the water and spreads across it in every direction.\r\n"
        "In early times the kings made offerings to the highest god and built temples.\r\n"
        "They gave what they revered a home that everyone could visit.\r\n"
        "Build something that others can come back to."
    },
    // 26 Conflict, hexagram 6
    {
        "Conflict. You are sincere, yet you find your way blocked.\r\n"
        "Stay alert and careful, and watch your own temper as well.\r\n"
        "Stopping halfway turns out well; forcing it through to the finish turns out badly.\r\n"
        "It helps to consult someone of sound judgment.\r\n"
        "This is no time to cross great waters or to take on anything risky.\r\n"
        "A quarrel won at any price is usually a quarrel lost.",
        "Heaven and water travel in opposite directions, each its own way.\r\n"
        "Their parting is the picture of conflict between people, too.\r\n"
        "In every undertaking, think hard about how it begins.\r\n"
        "A clear word at the start saves a great deal of trouble later."
    },
    // 27 Waiting, hexagram 5
    {
        "Waiting. Sincerity brings light and success, even in a time of delay.\r\n"
        "Holding firm to what is right brings good fortune.\r\n"
        "When the moment arrives, even the great river can be crossed.\r\n"
        "Trust that your hour will come, and be ready when it does.",
        "Clouds have gone up into the sky, high above where anyone can reach them.\r\n"
        "Meanwhile, eat and drink, and enjoy the company at your table.\r\n"
        "Good cheer is no waste of time while you wait.\r\n"
        "Keep your strength and your spirits up for what comes next."
    },
    // 28 Fellowship with Men, hexagram 13
    {
        "Fellowship with Men. People join together out in the open country, and it goes well.\r\n"
        "Even a great crossing can be made in such company.\r\n"
        "It helps the noble person to stay true to the common aim.\r\n"
        "A bond made in the open, with nothing hidden, holds better than one made in secret.",
        "Heaven is joined with fire in this figure of people who belong together.\r\n"
        "Sort people by their families and their kinds.\r\n"
        "Tell things apart with care, and give each its right name.\r\n"
        "Fellowship works best when each member is seen for who they are."
    },
    // 29 Possession in Great Measure, hexagram 14
    {
        "Possession in Great Measure. All goes supremely well.\r\n"
        "Much has come into your hands; hold it modestly and use it well.",
        "Fire burns high up in the sky, and its light reaches far.\r\n"
        "Hold back what is harmful and raise up what is good.\r\n"
        "In that way you follow the kindly will of heaven.\r\n"
        "Abundance is a task as much as it is a gift; treat it that way."
    },
    // 30 The Caldron, hexagram 50
    {
        "The Caldron. Very good fortune, and success in what you undertake.\r\n"
        "What the caldron cooks honors the spirits and feeds the worthy; give both your best.",
        "Fire burns above wood, and the caldron stands over them both.\r\n"
        "Stand squarely in the place that is yours, and fill it well.\r\n"
        "Hold firm to what life has asked of you until it takes solid shape.\r\n"
        "A caldron is only useful when it stands level."
    },
    // 31 Splitting Apart, hexagram 23
    {
        "Splitting Apart. Going anywhere now would not help you.\r\n"
        "Keep your head down, spend little, and save your strength for better days.",
        "The mountain leans its whole weight on the earth and depends on it.\r\n"
        "Those above keep their place by being generous to those below.\r\n"
        "Make the ground under your house thick and firm.\r\n"
        "A household stands only as steady as the people who hold it up."
    },
    // 32 Coming to Meet, hexagram 44
    {
        "Coming to Meet. A powerful stranger appears, and this is no match to marry.\r\n"
        "Do not tie yourself to any force you have only just met and cannot yet measure.",
        "Wind blows everywhere beneath heaven, from one end of the world to the other.\r\n"
        "So the ruler sends out commands and makes them known in all four directions.\r\n"
        "What you decide should reach everyone it concerns.\r\n"
        "Say it plainly, and say it to everyone, not only to those close to you."
    },
    // 33 The Taming Power of the Small, hexagram 9
    {
        "The Taming Power of the Small. Things can go well by gentle means.\r\n"
        "Dense clouds come from our western fields, yet no rain falls.\r\n"
        "Big deeds must wait; for now, small steps and kind words will do.",
        "Wind moves across the sky, light and unhurried.\r\n"
        "Refine your manners and the way you express yourself.\r\n"
        "Small graces are worth the trouble of cultivating.\r\n"
        "Polish is no vanity when it makes life easier for others."
    },
}};

}  // namespace content
