// The long texts of the sign table: the meaning of each sign's rune stone, the
// strengths and weaknesses of the people born under the sign, and a few famous
// people who share it. The planet runes' texts follow at the end.

#include "signtexts.h"

#include <array>
#include <string_view>

namespace content {

// What the sign's rune stands for and the advice it gives. Fehu's text has a
// second paragraph about the gods it belongs to.
const std::array<std::string_view, 12> kRuneText = {
    // Aries (Fehu)
    "Fehu opens the runic row, and its shape, a single stave with two branches lifted to the "
    "right, recalls the horns of cattle, the living wealth of the old farmsteads. Cattle are "
    "riches that walk, graze and multiply, so Fehu speaks of wealth in motion: money earned and "
    "spent, strength given and returned, talent that grows by being used. Trust your first "
    "intuition and act on it while it is fresh, and let what you gain move on, for hoarded riches "
    "go stale while shared ones bring lasting fulfillment.\r\n"
    "In the old lore Fehu belongs to Freyr and Freya, the twin gods of fertility, who bless the "
    "fields, the herds and love itself.",
    // Taurus (Uruz)
    "Uruz carries the name of the aurochs, the great wild ox that roamed the old European forests, "
    "fierce and untamed. Its arch, like a lowered pair of horns, holds raw strength and the life "
    "force that pushes a seed up through the soil. Uruz marks a beginning: a door opening, a "
    "chance that asks for courage more than caution. Its power is rooted and calm, in harmony with "
    "body and spirit. When Uruz comes to you, gather your strength, stand your ground and shape "
    "the opportunity in front of you.",
    // Gemini (Ehwaz)
    "Ehwaz is the horse, and it binds horse and rider into a single movement. It speaks of trust "
    "between partners, of steady progress and of two natures working in harmony. Ehwaz advises you "
    "to choose your companions well and to go forward together.",
    // Cancer (Algiz)
    "Algiz rises like the antlers of an elk or a hand lifted in blessing, and it is the great rune "
    "of protection. It marks a sanctuary for the spirit and a line to the divine, and it sharpens "
    "the instinct that warns of danger. Algiz asks you to guard what is sacred to you and to keep "
    "your refuge open to those you love.",
    // Leo (Wunjo)
    "Wunjo has the shape of a small pennant flying from a staff, and it is the rune of joy. It "
    "brings the pleasure of work well done, the warmth of fellowship and the hope that carries a "
    "group through hard times. Wunjo tells you that happiness grows when it is shared, and that "
    "being at peace with the people around you is a treasure in itself.",
    // Virgo (Berkano)
    "Berkano is the birch, one of the first trees to turn green in spring and the emblem of the "
    "mother who shelters new life. The rune promises growth and rebirth, but it asks for patience: "
    "let your plans ripen in a protected place, honor your ancestors and trust the slow work of "
    "time.",
    // Libra (Tiwaz)
    "Tiwaz is the arrow that points to the sky, the rune of Tyr, the god who gave his hand so that "
    "the wolf could be bound. It stands for justice, order and victory won by fair means. Tiwaz "
    "asks you to stay loyal to your principles, to keep faith with those who rely on you, and to "
    "accept that a just cause may ask a sacrifice of you.",
    // Scorpio (Eihwaz)
    "Eihwaz is the yew, the evergreen that lives for centuries and was planted beside graves. It "
    "stands between the worlds of life and death and speaks of endings that open the way to "
    "renewal. The rune deepens dreams and intuition and brings hidden knowledge to light. It "
    "advises you to meet change without fear, for what is deeply rooted endures.",
    // Sagittarius (Raidho)
    "Raidho is the rune of the ride and of the turning wheel. It covers every kind of journey, the "
    "long road across distant lands as well as the inner path of the soul, and asks that each be "
    "traveled with purpose and at the right pace. Raidho is also rhythm: the beat of a dance, the "
    "order of a well-lived day, each step following the one before. When it appears, take the "
    "reins in your own hands, choose your direction and set out.",
    // Capricorn (Nauthiz)
    "Nauthiz is need, and its shape recalls the two sticks rubbed together to kindle the "
    "need-fire. It speaks of hardship and resistance, and of the strength they awaken. Need shows "
    "you what truly matters; the rune advises patience, self-reliance and the love that keeps "
    "people going in lean times.",
    // Aquarius (Hagalaz)
    "Hagalaz is hail, the ice that bursts from a dark storm cloud and batters the fields, then "
    "melts into water that feeds them. It is the rune of sudden change, of forces beyond your "
    "control that break old patterns whether you welcome them or not. Yet the storm serves "
    "evolution: what it destroys makes room for what must grow. Hagalaz advises you to meet "
    "upheaval with a calm mind, to protect what is essential and to trust that transformation "
    "leads somewhere new.",
    // Pisces (Gebo)
    "Gebo, two equal strokes crossing, is the rune of the gift. In the old world a gift always "
    "called for a gift in return, and Gebo keeps that balance: it speaks of fair exchange, of "
    "partnership and of the bond between those who give and receive freely. It can also mean a "
    "talent you were born with. Gebo has no reversed form, for a true gift cannot be undone. The "
    "rune asks you to give generously and to receive with grace.",
};

// Strengths of the people born under each sign, addressed to the reader.
const std::array<std::string_view, 12> kPositiveTraits = {
    // Aries
    "You are a pioneer at heart, never happier than when you are the first to try something new. "
    "Where others are still weighing the risks, you have already begun, and your eagerness pulls "
    "people along with you. You are brave, direct and honest; you say what you mean and keep no "
    "hidden agenda. A challenge does not frighten you: it wakes you up. You decide quickly, act "
    "quickly, and in an emergency you keep a clear head and take charge. You give your time and "
    "strength freely and will stand up for a friend without a second thought. Your optimism lets "
    "you bounce back from setbacks, and you rarely hold a grudge for long. Independent and sure of "
    "yourself, you trust your own judgment and follow your own road, wherever it leads.",
    // Taurus
    "You are steady and dependable, the person others turn to when they need a calm, sure hand. "
    "Once you have chosen a goal, you work toward it with quiet persistence and seldom stop before "
    "you reach it. You are practical and grounded, with a keen sense of what is real and what is "
    "only talk. Comfort and beauty matter to you, and you have a fine feeling for good food, "
    "music, gardens and handmade things. Your loyalty runs deep: friends and partners can count on "
    "you for years. You are hard to ruffle and good at making a home where everyone can breathe "
    "easily. You handle money sensibly and build security brick by brick. Your affection is warm "
    "and tangible, shown in care and presence rather than in grand speeches.",
    // Gemini
    "Your mind is quick and curious, always hunting for something new to learn. You are a natural "
    "communicator: you talk easily with all kinds of people, find the right words at the right "
    "moment and make a conversation sparkle with wit. You adapt to new situations in no time and "
    "can juggle several tasks at once. Your interests range widely, and you have a talent for "
    "linking ideas from very different fields. Youthful and playful, you are wonderful company, "
    "and your humor lifts the mood of any gathering. You read a great deal, learn fast and love "
    "to pass on what you know. Travel, languages and new inventions fascinate you. Because you see "
    "every question from more than one side, you make a fair go-between and a lively friend.",
    // Cancer
    "You are caring and deeply perceptive, and you sense the moods of others before a word has "
    "been spoken. Home and family stand at the center of your life, and you create a warm, "
    "welcoming place where people feel safe. You protect those you love with real devotion and "
    "will move mountains to support them. Your memory is remarkable, especially for feelings and "
    "shared moments, and you treasure traditions, old photographs and family stories. You are "
    "loyal and tenacious: once you have given yourself to a person or a cause, you do not let go "
    "easily. Your imagination is rich, and many people born under your sign have a gift for the "
    "arts. Behind a reserved manner lie great empathy and a gentle, often surprising humor. You "
    "are also shrewd in practical matters, careful with money and wise in providing for the "
    "future, so that the people who depend on you never have to face a winter unprepared.",
    // Leo
    "You have a generous heart and a natural sense of occasion, and when you arrive, the room "
    "grows warmer. You are loyal and big-spirited, a friend who celebrates the success of others "
    "and stands by them when times are hard. Confident and proud, you lead without needing to be "
    "asked: people are drawn to your energy and gladly follow your vision. You are creative and "
    "expressive, with a flair for art, theater, fashion or anything else that lets your "
    "individuality show. You love life and know how to enjoy it, and your enthusiasm spreads to "
    "everyone nearby. Honest and open, you have a strong sense of honor and expect the same of "
    "others. When you take on a responsibility, you carry it with dignity and courage. You are "
    "also playful and affectionate, with a soft spot for children and for romance. Your optimism "
    "lets you see possibilities where others see only problems, and your persistence turns those "
    "possibilities into facts. Above all you want to give your best, and you bring out the best in "
    "the people around you.",
    // Virgo
    "You have a sharp, analytical mind and an eye for detail that misses nothing. Practical, "
    "diligent and well organized, you take pride in doing things properly. You like to be useful, "
    "and you help others quietly, without looking for praise. Modest and reliable, you keep your "
    "promises and finish what you start. Health, nature and self-improvement interest you, and you "
    "study every subject thoroughly. Your clear judgment and common sense make you a trusted "
    "adviser, and a friend who notices what others need before they have to ask.",
    // Libra
    "You have a strong sense of fairness and a gift for seeing both sides of any question. "
    "Diplomatic and charming, you know how to soothe tensions and bring people together. You are "
    "sociable and courteous, and friendships come easily to you. Beauty and harmony matter to you: "
    "you have good taste, an eye for style and a love of art, music and graceful surroundings. You "
    "are at your best in partnership and give generous attention to the people you love. Romantic "
    "and considerate, you remember the small things that make others feel valued. Your mind is "
    "clear and balanced: you think carefully before you decide and rarely act out of spite or "
    "haste. You stand up for justice and equality, and you treat everyone, from the powerful to "
    "the overlooked, with the same respect.",
    // Scorpio
    "You are intense, passionate and determined, and you pursue your goals with a focus few can "
    "match. Your mind looks beneath the surface and uncovers motives, secrets and hidden truths, "
    "and your intuition is so keen that you are rarely fooled. You are brave and resilient: crises "
    "that would break others make you stronger, and you have a remarkable power to reinvent "
    "yourself. In love and friendship you are fiercely loyal and devoted, and you keep every "
    "confidence. Resourceful and strategic, you have a magnetic presence that draws people to you. "
    "Your emotional depth gives you a great capacity for healing, research and creative work, and "
    "you are never afraid of the questions that others prefer to leave unasked.",
    // Sagittarius
    "You are optimistic, cheerful and full of appetite for life. Freedom is as necessary to you as "
    "air, and you love to travel, explore and discover new places, ideas and cultures. Your mind "
    "is broad and philosophical, always searching for meaning and truth. You are honest and "
    "straightforward, and people value your frankness because they know where they stand with you. "
    "Your humor is quick and good-natured, and you bring lightness to any company. Generous and "
    "tolerant, you accept people as they are. Adventure excites you, and you will take a risk for "
    "a cause you believe in. You make an inspiring teacher and a born storyteller, sharing what "
    "you know with real passion. Your faith in the future keeps you and those around you going, "
    "and your goodwill wins you friends wherever you roam, from a mountain hut to a crowded "
    "station on the far side of the world.",
    // Capricorn
    "You are ambitious, disciplined and responsible, with the patience to climb slowly and surely "
    "toward your goals. Practical and realistic, you plan with care and make the most of the "
    "resources you have. Hard work never puts you off, and you take your duties seriously. You are "
    "reliable and trustworthy, and others often look to you for structure and guidance. Your "
    "self-control keeps you calm under pressure. Behind a serious face lies a dry, subtle wit that "
    "delights those who know you well. You respect tradition and experience, and you grow wiser "
    "and more relaxed with the years. You are loyal to family and friends and will work tirelessly "
    "to provide for them, building something solid that lasts long after the effort is forgotten.",
    // Aquarius
    "You are original, inventive and independent, a thinker with your eyes on the future. New "
    "ideas, science, technology and social causes draw you in, and you are rarely content with "
    "things as they are. You care about humanity as a whole and want to help make the world fairer "
    "and kinder, not only in words but through the causes you actually join. Friendly and "
    "sociable, you gather acquaintances from every walk of life, and you respect each person's "
    "right to be different. Your intellect is sharp, and you see connections that others miss. "
    "Your ideals are high and you stay faithful to them. As a friend you are honest and steadfast, "
    "and your humanitarian spirit moves you to help others without asking for anything in return.",
    // Pisces
    "You are compassionate, gentle and deeply intuitive, able to feel what others feel almost as "
    "if it were your own. Your imagination knows no borders, and you have a natural gift for "
    "music, poetry, painting or any art that speaks without explanation. Kind and selfless, you "
    "are always ready to help someone in need. You adapt easily and accept people without judging "
    "them. A spiritual sensitivity gives you insight into the mysteries of life. In love you are "
    "romantic and devoted, giving your whole heart. Your wisdom is quiet but deep, and people find "
    "comfort and understanding in your company. You forgive easily, and you can see the good in "
    "someone long after everyone else has given up on them.",
};

// Weaknesses of the people born under each sign, addressed to the reader.
const std::array<std::string_view, 12> kNegativeTraits = {
    // Aries
    "Impatience can be your worst enemy. You want results at once and may lose interest when a "
    "project calls for steady, routine work. You can be impulsive, acting before you think and "
    "speaking before you listen, which sometimes hurts people without your noticing. When things "
    "do not go your way, your temper flares, even if it cools just as fast. You like to win and "
    "find it hard to take second place, so you may come across as domineering or self-centered. "
    "Your taste for risk can lead you into needless danger, and you tend to start many things with "
    "great fire and leave them for someone else to finish.",
    // Taurus
    "Your steadiness can harden into stubbornness: once you have made up your mind, it is hard for "
    "anyone to change it. You resist change even when it would do you good, and you cling to the "
    "familiar. You can be possessive of people and things, and jealousy is no stranger to you. A "
    "love of comfort may make you lazy or indulgent, and when your patience finally runs out, your "
    "anger can be formidable.",
    // Gemini
    "Your restless mind can make you inconsistent. You leap from one interest to the next and may "
    "leave projects half done when something more exciting comes along. You risk being "
    "superficial, knowing a little about many things and not much about any one of them. Your "
    "changeable moods make you hard to predict, and people sometimes wonder which side of you they "
    "will meet. You may talk more than you listen, gossip, or stretch the truth to improve a "
    "story. Commitment can make you nervous, and you sometimes dodge deep feelings by hiding "
    "behind a joke.",
    // Cancer
    "Your sensitivity makes you easy to hurt, and you may take innocent remarks personally. When "
    "you feel threatened, you withdraw into your shell and sulk rather than say what is wrong. "
    "Your moods change with the tides, and others may struggle to keep up with them. You can cling "
    "to the past, nurse old grievances and find it difficult to let go of people and possessions. "
    "Your protectiveness can become smothering or even manipulative, and your worry for those you "
    "love may turn into anxiety. Insecurity sometimes makes you defensive and overly cautious, so "
    "that you hold back from chances you would love to take.",
    // Leo
    "Your pride is easily wounded, and you may react badly to criticism or to being overlooked. "
    "You need admiration and can become vain or arrogant when you do not get enough of it. You "
    "like to be at the center of attention and sometimes forget to leave others room to shine. "
    "Self-assurance may turn into bossiness, and once you have chosen a course, you can be "
    "stubborn about it. You tend to be extravagant, spending freely on luxury and display. When "
    "your generosity goes unappreciated, you feel the slight deeply. You can also be melodramatic, "
    "turning small setbacks into major tragedies and expecting the whole household to share in the "
    "performance.",
    // Virgo
    "Your high standards can make you overly critical of yourself and of others. You worry a great "
    "deal and may get lost in details while missing the larger picture. You can be fussy, "
    "perfectionist and reluctant to delegate. Shyness and self-doubt sometimes keep you from "
    "showing your true worth, and you find it hard to rest while anything is left undone.",
    // Libra
    "Your wish to please everyone can make you indecisive, weighing the options for so long that "
    "the moment passes. You avoid conflict and may hide your real feelings to keep the peace. You "
    "can depend too much on the approval of others and feel lost when you are alone. Now and then "
    "you can be vain about appearances, superficial in your judgments or content to let others do "
    "the hard work.",
    // Scorpio
    "Your intensity can become obsessive. You may be jealous and possessive, and you find it hard "
    "to trust anyone completely. When you feel hurt or betrayed, you do not forget, and the wish "
    "for revenge can eat away at you. You can be secretive and suspicious, hiding your feelings "
    "behind a mask while watching others closely. Your need for control may make you manipulative "
    "or unyielding. You tend to see things in black and white and can be harsh and cutting in "
    "anger. Because you rarely show your own weak spots, those who love you may feel shut out.",
    // Sagittarius
    "Your love of freedom can make you restless and unreliable, and you may shy away from "
    "commitment. Frankness sometimes tips over into tactlessness, and you may hurt people without "
    "meaning to. You can be impatient, careless and overconfident, promising more than you can "
    "deliver. Routine bores you very quickly, and you may run from a difficulty instead of staying "
    "to work it through.",
    // Capricorn
    "Your seriousness can make you seem cold, distant or rigid. You may be too focused on status, "
    "success and money, and you can become a workaholic who forgets to enjoy life. Pessimism and a "
    "tendency toward melancholy sometimes cloud your view. You find it hard to express your "
    "feelings, and you may be overly cautious, conservative and suspicious of new ideas. When "
    "standards are not met, you can be demanding and unforgiving, toward others and toward "
    "yourself. You may also hold on to a plan long after it has stopped serving you, simply "
    "because giving it up feels like failure.",
    // Aquarius
    "Your independence can make you seem aloof and detached. You may find it hard to show emotion "
    "and may keep people at arm's length, even those closest to you. You can be stubborn and "
    "contrary, rejecting ideas simply because they are conventional. Your unpredictability may "
    "confuse others, and at times you are eccentric just for the sake of it. Though you care about "
    "humanity, you sometimes overlook the needs of the people right beside you. You dislike being "
    "told what to do and can rebel against any rule. Intellectual pride may make you dismissive of "
    "opinions that differ from yours, and you can turn cold when you feel your freedom is at "
    "stake.",
    // Pisces
    "Your sensitivity can leave you vulnerable, easily hurt and overwhelmed by the world. You may "
    "escape into daydreams and fantasy rather than face a problem squarely. You can be indecisive, "
    "easily swayed and too ready to sacrifice yourself for others. Boundaries do not come "
    "naturally to you, so others may take advantage of your kindness. At times you are "
    "disorganized, unrealistic or inclined to self-pity.",
};

// Famous people born under each sign, joined by ", ". Every name here is also
// in tests/fixtures/famous_birthdays.txt with its birth date.
const std::array<std::string_view, 12> kFamousPeople = {
    // Aries
    "Vincent van Gogh, Joseph Haydn, Hans Christian Andersen, Maya Angelou, Charlie Chaplin",
    // Taurus
    "Ella Fitzgerald, Sigmund Freud, Johannes Brahms, Salvador Dalí, Florence Nightingale",
    // Gemini
    "John F. Kennedy, Walt Whitman, Marilyn Monroe, Robert Schumann, Anne Frank",
    // Cancer
    "Helen Keller, Franz Kafka, Frida Kahlo, Gustav Mahler, Marcel Proust",
    // Leo
    "Carl Jung, Emily Brontë, Herman Melville, Neil Armstrong, Alfred Hitchcock, Napoleon "
    "Bonaparte",
    // Virgo
    "Johann Wolfgang von Goethe, Mary Shelley, Maria Montessori, Antonín Dvořák, Agatha Christie",
    // Libra
    "Mahatma Gandhi, John Lennon, Eleanor Roosevelt, Friedrich Nietzsche, Oscar Wilde",
    // Scorpio
    "Pablo Picasso, John Keats, Marie Curie, Albert Camus, Claude Monet",
    // Sagittarius
    "William Blake, Mark Twain, Winston Churchill, Walt Disney, Jean Sibelius, Emily Dickinson, "
    "Jane Austen",
    // Capricorn
    "Louis Pasteur, Rudyard Kipling, Henri Matisse, J. R. R. Tolkien, Louis Braille, Elvis "
    "Presley, Simone de Beauvoir",
    // Aquarius
    "Virginia Woolf, Wolfgang Amadeus Mozart, Charles Dickens, Thomas Edison, Charles Darwin",
    // Pisces
    "Pierre-Auguste Renoir, Victor Hugo, Antonio Vivaldi, Gabriel García Márquez, Albert Einstein",
};

// Ansuz stands beside Mercury (Gemini, Virgo) and Venus (Taurus, Libra).
const std::string_view kAnsuzText =
    "Ansuz is the rune of Odin, the god who gave an eye for wisdom and won the runes for the "
    "world. It stands for breath, voice and message: knowledge that is spoken, written and passed "
    "on. Ansuz brings clear understanding, good counsel and the inspiration of a fresh start, as "
    "if a new page had been opened. It advises you to listen closely, speak truly and let what you "
    "learn serve what is fair.";

// Isa stands beside the Moon (Cancer).
const std::string_view kIsaText =
    "Isa is ice, a single upright stroke, still and cold. It marks a standstill, a season when "
    "movement freezes and plans must wait. Yet ice is also a massive force that can split rock and "
    "bridge a river. Isa teaches that a time of stillness is not wasted: it lets things settle, "
    "gather strength and slowly grow together into a whole. The rune asks for patience and clear "
    "sight, and for trust that the thaw will come.";

// Jera stands beside the Sun (Leo).
const std::string_view kJeraText =
    "Jera is the year and its harvest, the rune of the turning seasons. It teaches that every "
    "cycle runs its course: what is sown at the right time and tended with care will bear fruit. "
    "Jera rewards right action and patience and warns against hurrying nature. It is the promise "
    "of completion and of a fertile year to come.";

// Mannaz stands beside Jupiter (Sagittarius) and Neptune with Jupiter (Pisces).
const std::string_view kMannazText =
    "Mannaz is the rune of humankind, of the individual and of the community. It links you with "
    "your ancestors and reminds you of the divine spark that lives in every human being. Mannaz "
    "asks you to look honestly at who you are, to work together with others and to use your gifts "
    "for the common good.";

// Perthro stands beside Saturn (Capricorn) and Uranus with Saturn (Aquarius).
const std::string_view kPerthroText =
    "Perthro is the dice cup, the rune of mystery, chance and fate. It holds what is not yet "
    "revealed: birth, luck and the hidden wisdom that shapes a life. Perthro reminds you that not "
    "everything can be planned, and it invites you to meet the game of fate with an open mind, "
    "trusting your kin and your own inner knowing. What is hidden now will come to light when the "
    "cup is turned, and it may prove a blessing.";

// Thurisaz stands beside Mars (Aries) and Pluto with Mars (Scorpio).
const std::string_view kThurisazText =
    "Thurisaz is the thorn, and also the giant, the raw force of nature before it is tamed. Its "
    "shape, an upright stave with a sharp point on one side, resembles both a thorn and the hammer "
    "of Thor, who shielded gods and people from chaos. It is a power that can defend or destroy, "
    "depending on how it is directed. The rune gives willpower and the courage to act, to break "
    "through obstacles and to stand up for yourself and others. At the same time it warns against "
    "haste and anger: the thorn protects the rose, but it also wounds a careless hand. When "
    "Thurisaz appears, pause before you strike, consider what you want to protect, and then act "
    "with resolve.";

}  // namespace content
