// The vocabulary tables both programs share. The form of every table (its
// widths, prefixes and repeated entries) is checked by the compiler beside it.
#include "tables.h"

#include "table_checks.h"

// Statistic names: the name in 19 columns, then the abbreviation in
// parentheses in 6.
constexpr const char* const statistic[kStats] = {
    "Intelligence       (INT) ",  // 0
    "Reflexes           (REF) ",  // 1
    "Cool               (CL)  ",  // 2
    "Technical Ability  (TECH)",  // 3
    "Luck               (LK)  ",  // 4
    "Attractiveness     (ATT) ",  // 5
    "Movement Allowance (MA)  ",  // 6
    "Empathy            (EMP) ",  // 7
    "Body Type          (BOD) ",  // 8
    "Psyche             (PSY) ",  // 9
    "Reputation         (REP) ",  // 10
    "Run                (RUN) ",  // 11
    "Leap               (LEAP)",  // 12
    "Humanity           (HUM) ",  // 13
    "Body Type Modifier (BTM) ",  // 14
    "Lift               (LIFT)",  // 15
    "Save               (SAVE)",  // 16
};
// text_length stops before the NUL, so 25 is the 19 name columns plus the 6 for the abbreviation;
// "(CL)" needs two trailing spaces to fill its 6. A missing row would leave a null pointer, which
// cannot be read in a constant expression, so that stops the build too.
static_assert(all_of_width(statistic, 25));
// Columns count from 0, so the parenthesis is the twentieth character. "Movement Allowance" has 18
// letters and spaces and leaves one blank before it; a name of 20 or more would push the
// parenthesis out of place and fail here.
static_assert(all_char_at(statistic, 19, '('));
// Starting at column 0, this refuses a row whose name is indented, which the width check alone
// would accept.
static_assert(all_justified_from(statistic, 0));
// Both bounds are inclusive, and range_distinct returns false for a last index of kStats or more,
// hence the minus one. Row order is not covered: write_stats prints statistic[i] beside stat[i],
// so rows must stay in the order of StatIndex. Swapping REF and CL here would pass all four checks
// and label both values wrongly.
static_assert(range_distinct(statistic, 0, kStats - 1));

// Roles. The ten main roles hold their bare name; every variant holds its
// name in 25 columns and then, in parentheses, where it works.
constexpr const char* const roles[kRoleCount] = {
    "Rocker",                                 // 0
    "Cult Leader              (Fringe)",      // 1
    "Stripper                 (Nightclubs)",  // 2
    "Spy                      (Espionage)",   // 3
    "Solo",                                   // 4
    "Corporate Operative      (Megacorp)",    // 5
    "Ex-Cybersoldier          (Warzone)",     // 6
    "Bodyguard                (Security)",    // 7
    "Bounty Hunter            (Manhunt)",     // 8
    "Street Samurai           (Mercenary)",   // 9
    "Space Marine             (Orbital)",     // 10
    "PA Trooper               (Military)",    // 11
    "Cop",                                    // 12
    "Private Eye              (Sleuthing)",   // 13
    "Corporate",                              // 14
    "Government Official      (Ministry)",    // 15
    "Lawyer                   (Courts)",      // 16
    "Media",                                  // 17
    "Journalist/Correspondent (Newsroom)",    // 18
    "Investigative Reporter   (Newsnets)",    // 19
    "War Correspondent        (Frontline)",   // 20
    "Sensationalist           (Livefeeds)",   // 21
    "Tabloid Media            (Gossip)",      // 22
    "Fixer",                                  // 23
    "Scavenger                (Ruins)",       // 24
    "Pimp/Pusher              (Street)",      // 25
    "Broker                   (Markets)",     // 26
    "Racketeer                (Mob)",         // 27
    "Black Marketeer          (Underworld)",  // 28
    "Techie",                                 // 29
    "Salver                   (Orbital)",     // 30
    "Medic",                                  // 31
    "Jockey                   (Highways)",    // 32
    "Highrider                (Orbital)",     // 33
    "Workganger               (Orbital)",     // 34
    "Netrunner",                              // 35
    "Rogue Hunter             (Net)",         // 36
    "Nomad",                                  // 37
    "Pirate                   (Seaborne)",    // 38
    "Poser StreetPunk         (Gang)",        // 39
    "Chromer StreetPunk       (Gang)",        // 40
    "Booster StreetPunk       (Gang)",        // 41
    "'Dorpher StreetPunk      (Gang)",        // 42
    "Zoomer StreetPunk        (Gang)",        // 43
    "Inquisitor Predator      (Occult)",      // 44
};
// Row numbers of the roles that stand without a tag, from Rocker at 0 to Nomad at 37. They are
// positions, so a row inserted before Cop moves Cop from 12 to 13 and shifts each later number as
// well.
constexpr std::size_t main_roles[10] = {0, 4, 12, 14, 17, 23, 29, 31, 35, 37};
// The check works both ways: a listed row may hold no parenthesis, and any other row must have its
// opening one at column 25, a closing one at its end and a tag of at least one character without
// spaces. role_name depends on this form, since it cuts at the first parenthesis and strips the
// padding; a parenthesis inside a name would shorten that name.
static_assert(bare_at_tagged_elsewhere(roles, main_roles, 25));
// Whole rows are compared, tag included. Several roles may therefore share a tag, as rows 39 to 43
// share "(Gang)", while two rows with one name and different tags would also count as different.
static_assert(range_distinct(roles, 0, kRoleCount - 1));

// Person tables: short texts printed after a label on the sheet. Only the
// two "Neutral" entries of feel_people repeat, which weights that draw.
constexpr const char* const clothes[kPersonChoices] = {
    "Biker Leathers",           // 0
    "Ripped denim and chains",  // 1
    "A sharp corporate suit",   // 2
    "Work coveralls",           // 3
    "Glittering club wear",     // 4
    "Designer label fashion",   // 5
    "Military surplus",         // 6
    "Plain street clothes",     // 7
    "An armored trench coat",   // 8
    "Loud sportswear",          // 9
};
// all_trimmed refuses an empty row, edge spaces and characters outside printable ASCII;
// all_at_most accepts a row of exactly 44 characters. The longest row here, "Ripped denim and
// chains", has 23.
static_assert(all_trimmed(clothes) && all_at_most(clothes, 44));
// Equal rows would give one outfit two of the ten places. The ten rows make 45 pairs, all compared
// at compile time, so the check costs nothing when the program runs.
static_assert(range_distinct(clothes, 0, kPersonChoices - 1));

// look_of picks a row with style[1]. A PERSON keeps the row number and not the text, so moving a
// row changes what a given number prints.
constexpr const char* const hairstyle[kPersonChoices] = {
    "Mohawk",               // 0
    "Long and wild",        // 1
    "Shaved bald",          // 2
    "Neon-dyed spikes",     // 3
    "Slicked back",         // 4
    "Tight braids",         // 5
    "Short and neat",       // 6
    "Chrome-plated scalp",  // 7
    "Dreadlocks",           // 8
    "A ragged crop",        // 9
};
// The plain hyphen in "Neon-dyed spikes" is printable ASCII; a typographic dash would be refused,
// because its bytes lie outside the range from space to tilde.
static_assert(all_trimmed(hairstyle) && all_at_most(hairstyle, 44));
// same_text compares exactly, so rows that differ just in a capital letter would pass as two
// different styles.
static_assert(range_distinct(hairstyle, 0, kPersonChoices - 1));

// Chosen by style[2], the last of the three style numbers. The three style tables have the same
// size, so the compiler would not notice if two of those indices were exchanged in look_of.
constexpr const char* const affectations[kPersonChoices] = {
    "Tatoos",                    // 0
    "Mirrored sunglasses",       // 1
    "Ritual scars",              // 2
    "Spiked gauntlets",          // 3
    "Facial piercings",          // 4
    "Gold teeth",                // 5
    "Chrome fingernails",        // 6
    "Glowing subdermal lights",  // 7
    "Rings on every finger",     // 8
    "Constant gum chewing",      // 9
};
// A trailing space is hard to see in the source, yet it would make a lookup by exact text, such as
// in_table, miss the row; the trim check rules it out.
static_assert(all_trimmed(affectations) && all_at_most(affectations, 44));
static_assert(range_distinct(affectations, 0, kPersonChoices - 1));

// Indexed by the separate `race` number of a PERSON, not by an element of `style`.
constexpr const char* const ethnicity[kPersonChoices] = {
    "Anglo-American",    // 0
    "West African",      // 1
    "Japanese",          // 2
    "Korean",            // 3
    "Han Chinese",       // 4
    "Russian",           // 5
    "Central European",  // 6
    "Mexican",           // 7
    "Brazilian",         // 8
    "South Asian",       // 9
};
static_assert(all_trimmed(ethnicity) && all_at_most(ethnicity, 44));
static_assert(range_distinct(ethnicity, 0, kPersonChoices - 1));

// First of the five motivation tables. They stand here in the order of `mot`: mot[0] selects from
// this one and mot[4] from val_thing, and look_of spells out the same pairing.
constexpr const char* const per_trait[kPersonChoices] = {
    "Shy and secretive",         // 0
    "Loud and reckless",         // 1
    "Cold and calculating",      // 2
    "Hot-tempered and violent",  // 3
    "Cheerful and talkative",    // 4
    "Calm and steady",           // 5
    "Vain and showy",            // 6
    "Sly and untrustworthy",     // 7
    "Bookish and aloof",         // 8
    "Proud and stubborn",        // 9
};
// Each row must fit on its own after a label that the sheet supplies, so the text carries no
// label, unlike the rows that begin with "Family rank: " further down.
static_assert(all_trimmed(per_trait) && all_at_most(per_trait, 44));
static_assert(range_distinct(per_trait, 0, kPersonChoices - 1));

// Selected by mot[1]. An index outside 0 to 9 would read past the table, as look_of does no range
// check of its own.
constexpr const char* const val_person[kPersonChoices] = {
    "A parent",       // 0
    "A grandparent",  // 1
    "A lover",        // 2
    "An old friend",  // 3
    "A street kid",   // 4
    "A pet",          // 5
    "A mentor",       // 6
    "A media idol",   // 7
    "A crewmate",     // 8
    "A cousin",       // 9
};
static_assert(all_trimmed(val_person) && all_at_most(val_person, 44));
static_assert(range_distinct(val_person, 0, kPersonChoices - 1));

// Selected by mot[2].
constexpr const char* const val_idea[kPersonChoices] = {
    "Money",      // 0
    "Honor",      // 1
    "Truth",      // 2
    "Loyalty",    // 3
    "Freedom",    // 4
    "Knowledge",  // 5
    "Revenge",    // 6
    "Power",      // 7
    "Fame",       // 8
    "Family",     // 9
};
static_assert(all_trimmed(val_idea) && all_at_most(val_idea, 44));
static_assert(range_distinct(val_idea, 0, kPersonChoices - 1));

// Selected by mot[3]. Rows 0 and 1 together take two of the ten places, so an even draw gives
// "Neutral" one time in five.
constexpr const char* const feel_people[kPersonChoices] = {
    "Neutral",                            // 0
    "Neutral",                            // 1
    "Most people are all right",          // 2
    "Most people are scum",               // 3
    "People are tools to be used",        // 4
    "Everyone deserves a chance",         // 5
    "People just get in the way",         // 6
    "Trust no one",                       // 7
    "Most people deserve what they get",  // 8
    "People are worth fighting for",      // 9
};
static_assert(all_trimmed(feel_people) && all_at_most(feel_people, 44));
// The first half forces the intended repeat. The second starts at row 1, because starting at 0
// would fail on that repeat; row 1 is compared with rows 2 to 9, so a third "Neutral" is refused
// as well.
static_assert(same_text(feel_people[0], feel_people[1]) &&
              range_distinct(feel_people, 1, kPersonChoices - 1));

// Selected by mot[4], the last motivation.
constexpr const char* const val_thing[kPersonChoices] = {
    "A weapon",            // 0
    "A set of tools",      // 1
    "A leather jacket",    // 2
    "An old photograph",   // 3
    "A custom cyberdeck",  // 4
    "A music chip",        // 5
    "A guitar",            // 6
    "A ring",              // 7
    "A childhood toy",     // 8
    "A souped-up car",     // 9
};
static_assert(all_trimmed(val_thing) && all_at_most(val_thing, 44));
static_assert(range_distinct(val_thing, 0, kPersonChoices - 1));

// Family background tables. gender and older repeat entries so that a d4
// gives either sex with even odds and a d10 gives "Older" half the time
// and "Twin" one time in ten.
constexpr const char* const fam_rank[10] = {
    "Family rank: Corporate Executive",       // 0
    "Family rank: Corporate middle manager",  // 1
    "Family rank: Corporate tech staff",      // 2
    "Family rank: Nomad clan",                // 3
    "Family rank: Dockside smugglers",        // 4
    "Family rank: Street gang",               // 5
    "Family rank: Crime boss",                // 6
    "Family rank: Combat zone squatters",     // 7
    "Family rank: Homeless drifters",         // 8
    "Family rank: Arcology workers",          // 9
};
// Here the label is part of the row, and the prefix includes the space after the colon, so "Family
// rank:Nomad clan" would not compile. No length limit is set for this table.
static_assert(all_trimmed(fam_rank) &&
              all_begin_with(fam_rank, "Family rank: "));
// The 9 is the last row, written out. If the table grows, this number must grow with it, or the
// added rows are left out of the comparison.
static_assert(range_distinct(fam_rank, 0, 9));

// The rows are string literals, which live for the whole run, so a pointer to one stays valid
// after the function that picked it has returned.
constexpr const char* const parents_bad[10] = {
    "Your parent(s) died in warfare",                 // 0
    "Your parent(s) were killed in a car wreck",      // 1
    "Your parent(s) were shot in a street robbery",   // 2
    "Your parent(s) were taken in a corporate raid",  // 3
    "Your parent(s) died of a plague",                // 4
    "Your parent(s) walked out and never came back",  // 5
    "Your parent(s) are serving life in prison",      // 6
    "Your parent(s) burned out on drugs",             // 7
    "Your parent(s) left you at an orphanage",        // 8
    "Your parent(s) sold you to pay a debt",          // 9
};
// Parentheses are allowed here, since is_trimmed does not look for them; is_bare_name, used for
// the roles, would refuse "parent(s)".
static_assert(all_trimmed(parents_bad) && range_distinct(parents_bad, 0, 9));

constexpr const char* const fam_tragedy[10] = {
    "Family lost everything through betrayal",    // 0
    "Family ruined by a crooked deal",            // 1
    "Family driven into exile by its enemies",    // 2
    "Family framed for a crime and disgraced",    // 3
    "Family bankrupted by hospital bills",        // 4
    "Family disowned and cast out by its kin",    // 5
    "Family bled dry by a blood feud",            // 6
    "Family shamed when its secret came out",     // 7
    "Family deep in debt to the mob",             // 8
    "Family blacklisted by a corporation",        // 9
};
static_assert(all_trimmed(fam_tragedy) && range_distinct(fam_tragedy, 0, 9));

constexpr const char* const child_envir[10] = {
    "Childhood: Spent on the street, with no adult supervision",   // 0
    "Childhood: Spent keeping secrets from the grown-ups",         // 1
    "Childhood: Spent in and out of trouble with the law",         // 2
    "Childhood: Spent mostly alone, with few friends",             // 3
    "Childhood: Spent always looking over your shoulder",          // 4
    "Childhood: Spent dreaming of a different life",               // 5
    "Childhood: Spent sick half the time, in and out of clinics",  // 6
    "Childhood: Spent being told you'd never amount to much",      // 7
    "Childhood: Spent getting into fights and scrapes",            // 8
    "Childhood: Spent learning from whoever would teach you",      // 9
};
// Just the label is enforced. The word "Spent" that follows it in each row is a matter of wording
// and could change without failing the build.
static_assert(all_trimmed(child_envir) &&
              all_begin_with(child_envir, "Childhood: "));
static_assert(range_distinct(child_envir, 0, 9));

constexpr const char* const gender[4] = {
    "Male",    // 0
    "Female",  // 1
    "Male",    // 2
    "Female",  // 3
};
// Two and two account for all four rows, so no other spelling can slip in. The order of the rows
// is free, as the odds depend on the counts alone.
static_assert(count_of(gender, "Male") == 2 && count_of(gender, "Female") == 2);

constexpr const char* const older[10] = {
    "Older",    // 0
    "Older",    // 1
    "Older",    // 2
    "Older",    // 3
    "Older",    // 4
    "Younger",  // 5
    "Younger",  // 6
    "Younger",  // 7
    "Younger",  // 8
    "Twin",     // 9
};
// The counts add up to 5 + 4 + 1 = 10, the size of the table, so each row is one of these three
// texts and the odds stay at 50, 40 and 10 percent.
static_assert(count_of(older, "Older") == 5 &&
              count_of(older, "Younger") == 4 && count_of(older, "Twin") == 1);

constexpr const char* const sib_feel[5] = {
    "Sibling dislikes you",               // 0
    "Sibling likes you",                  // 1
    "Sibling is indifferent to you",      // 2
    "Sibling looks up to you as a hero",  // 3
    "Sibling hates you",                  // 4
};
static_assert(all_trimmed(sib_feel) && range_distinct(sib_feel, 0, 4));
// The line above already rules out a second copy; this one demands that the exact text is present,
// so rewording the row by a single letter stops the build.
static_assert(count_of(sib_feel, "Sibling likes you") == 1);

// Yearly history tables. The history's detail lines follow the disaster
// and lucky rows in this order.
constexpr const char* const disaster[10] = {
    "Financial loss or debt",             // 0
    "Imprisonment",                       // 1
    "Illness or addiction",               // 2
    "Betrayal",                           // 3
    "Accident",                           // 4
    "Lover, friend or relative killed",   // 5
    "False accusation",                   // 6
    "Hunted by the law",                  // 7
    "A corporation is after you",         // 8
    "Mental or physical incapacitation",  // 9
};
// Distinct rows do not prove the right order. Exchanging "Imprisonment" and "Betrayal" would
// compile, yet the detail lines that go by row would then follow the wrong event.
static_assert(all_trimmed(disaster) && range_distinct(disaster, 0, 9));

constexpr const char* const lucky[10] = {
    "Make powerful connection",           // 0
    "Financial windfall",                 // 1
    "Big score",                          // 2
    "Find a sensei",                      // 3
    "Find a teacher",                     // 4
    "A corporate exec owes you a favor",  // 5
    "A nomad pack befriends you",         // 6
    "Make a friend on the force",         // 7
    "A boostergang owes you",             // 8
    "Learn a valuable secret",            // 9
};
// As with `disaster`, a row may be reworded here, but moving one needs the matching detail lines
// moved too.
static_assert(all_trimmed(lucky) && range_distinct(lucky, 0, 9));

constexpr const char* const gonna_do[5] = {
    "Your reaction: Clear your name",                  // 0
    "Your reaction: Shut yourself away for a while",   // 1
    "Your reaction: Lean on the few you still trust",  // 2
    "Your reaction: Grit your teeth and carry on",     // 3
    "Your reaction: Leave town and start over",        // 4
};
// The prefix also tells this table from whatcha_do, whose rows begin with "Reaction: ": a row
// pasted from one into the other fails in both directions.
static_assert(all_trimmed(gonna_do) &&
              all_begin_with(gonna_do, "Your reaction: "));
static_assert(range_distinct(gonna_do, 0, 4));

// Who an enemy is and why: each fits a first enemy made at 16 as well as
// one made later, whatever role the enemy turns out to have, and each
// reason fits a feud born the year it is told. The readings of every
// pairing are in docs/table-grids.md.
constexpr const char* const enemy[10] = {
    "They are: Ex friend",                   // 0
    "They are: Ex lover",                    // 1
    "They are: A relative",                  // 2
    "They are: A childhood rival",           // 3
    "They are: Someone who owes you money",  // 4
    "They are: A friend's sibling",          // 5
    "They are: A former neighbor",           // 6
    "They are: A former mentor",             // 7
    "They are: An acquaintance",             // 8
    "They are: A family friend",             // 9
};
static_assert(all_trimmed(enemy) && all_begin_with(enemy, "They are: "));
static_assert(range_distinct(enemy, 0, 9));

constexpr const char* const cause[10] = {
    "Reason: Caused the other to lose face or status",  // 0
    "Reason: Caused the loss of a lover or friend",     // 1
    "Reason: A broken promise",                         // 2
    "Reason: One branded the other a coward",           // 3
    "Reason: Desertion or betrayal",                    // 4
    "Reason: A deal gone sour",                         // 5
    "Reason: Theft",                                    // 6
    "Reason: Beaten in a contest",                      // 7
    "Reason: Got the other fired or jailed",            // 8
    "Reason: One spilled the other's secret",           // 9
};
static_assert(all_trimmed(cause) && all_begin_with(cause, "Reason: "));
// All rows share the label, so what makes them differ must come after it.
static_assert(range_distinct(cause, 0, 9));

constexpr const char* const whatcha_do[5] = {
    "Reaction: Go into a murderous rage and attack",  // 0
    "Reaction: Plot a slow, secret revenge",          // 1
    "Reaction: Stay well clear",                      // 2
    "Reaction: Trade insults at every meeting",       // 3
    "Reaction: Sabotage the other's every move",      // 4
};
static_assert(all_trimmed(whatcha_do) &&
              all_begin_with(whatcha_do, "Reaction: "));
static_assert(range_distinct(whatcha_do, 0, 4));

// An enemy is most often alone; the first seven entries repeat to weight
// the draw that way. Every entry is something any role can call on.
constexpr const char* const resources[10] = {
    "Resources: Just themselves",            // 0
    "Resources: Just themselves",            // 1
    "Resources: Just themselves",            // 2
    "Resources: A handful of friends",       // 3
    "Resources: A handful of friends",       // 4
    "Resources: The people they work with",  // 5
    "Resources: The people they work with",  // 6
    "Resources: Favors they can call in",    // 7
    "Resources: Money to hire help",         // 8
    "Resources: A powerful backer",          // 9
};
static_assert(all_trimmed(resources) &&
              all_begin_with(resources, "Resources: "));
// Two comparisons are enough for three rows: 0 equals 1 and 1 equals 2, so 0 equals 2.
static_assert(same_text(resources[0], resources[1]) &&
              same_text(resources[1], resources[2]));
static_assert(same_text(resources[3], resources[4]));
static_assert(same_text(resources[5], resources[6]));
// One row stands for each group of repeats: 0 for rows 0 to 2, 3 for rows 3 and 4, 5 for rows 5
// and 6, then the single rows 7, 8 and 9. With the equalities above, this fixes the weights at 3,
// 2, 2, 1, 1 and 1 out of ten.
static_assert(entries_distinct(resources, {0, 3, 5, 7, 8, 9}));

constexpr const char* const buddy[10] = {
    "Person you work for/with",              // 0
    "Someone you took under your wing",      // 1
    "An old hand who showed you the ropes",  // 2
    "A fellow survivor of a bad night",      // 3
    "A former rival, now an ally",           // 4
    "An old flame you still trust",          // 5
    "A neighbor who watches your back",      // 6
    "A cousin you grew close to",            // 7
    "A childhood friend back in your life",  // 8
    "Someone who shares your passion",       // 9
};
// These rows carry no label, so there is no prefix to check, just the trimmed form.
static_assert(all_trimmed(buddy));
static_assert(range_distinct(buddy, 0, 9));

constexpr const char* const tragic_love[10] = {
    "Tragedy: Lover died in accident",                     // 0
    "Tragedy: Lover vanished one night",                   // 1
    "Tragedy: Lover was crippled in a shootout",           // 2
    "Tragedy: Lover betrayed you to your foes",            // 3
    "Tragedy: Lover lost to cyberpsychosis",               // 4
    "Tragedy: Lover was deported to an off-world colony",  // 5
    "Tragedy: Lover's family tore you apart",              // 6
    "Tragedy: Lover left you for a rival",                 // 7
    "Tragedy: Lover was sent to prison",                   // 8
    "Tragedy: Lover sold years of their life to a corp",   // 9
};
// "Tragedy: " here and "Problem: " in the next table keep the two kinds of love affair apart at
// compile time, although the rows of both begin their text with similar words.
static_assert(all_trimmed(tragic_love) &&
              all_begin_with(tragic_love, "Tragedy: "));
static_assert(range_distinct(tragic_love, 0, 9));

constexpr const char* const problem_love[10] = {
    "Problem: Lover's friends/family hate you",   // 0
    "Problem: Lover's family wants you dead",     // 1
    "Problem: Your friends hate your lover",      // 2
    "Problem: A rival wants your lover",          // 3
    "Problem: Work keeps you apart",              // 4
    "Problem: You fight all the time",            // 5
    "Problem: Lover is jealous of everyone",      // 6
    "Problem: Lover is married to someone else",  // 7
    "Problem: Your families are old enemies",     // 8
    "Problem: Lover is wanted by the law",        // 9
};
static_assert(all_trimmed(problem_love) &&
              all_begin_with(problem_love, "Problem: "));
static_assert(range_distinct(problem_love, 0, 9));

// What the two lovers feel, or felt, for each other: each reads true whether
// the affair goes on with its problem or has ended, the lover alive or not.
constexpr const char* const mutual_feel[10] = {
    "Mutual feelings: They still love you",                      // 0
    "Mutual feelings: A spark neither of you could ignore",      // 1
    "Mutual feelings: More passion than trust",                  // 2
    "Mutual feelings: Love on one side, need on the other",      // 3
    "Mutual feelings: Tenderness, and secrets from each other",  // 4
    "Mutual feelings: Jealous love on both sides",               // 5
    "Mutual feelings: Love and anger, all tangled up",           // 6
    "Mutual feelings: Desire, and little else",                  // 7
    "Mutual feelings: Love, and too much pride to say so",       // 8
    "Mutual feelings: Love at first sight, for you both",        // 9
};
// The apostrophes and commas within a row are plain ASCII and pass; curly quotes would fail the
// printable test inside all_trimmed.
static_assert(all_trimmed(mutual_feel) &&
              all_begin_with(mutual_feel, "Mutual feelings: "));
// The shared label takes 17 characters, so same_text finds the first difference between two rows
// after that point.
static_assert(range_distinct(mutual_feel, 0, 9));
