// The skill and quirk tables of synthra, with compile-time checks of their
// form: fixed widths, category tags, the long entries naming the same skills
// as the short ones, and the quirk costs written into the texts.
#include "skill_tables.h"

#include "skill_table_checks.h"

using sheet::kLongSkillWidth;
using sheet::kShortSkillWidth;
using sheet::kTagWidth;

// The ordinary skills stand in groups by the statistic that leads them,
// in the same places in both skill tables.
template <std::size_t N>
constexpr bool ordinary_groups_in_place(const char* const (&table)[N]) {
  // The seven ranges follow each other without a gap from 0 to 108, so a skill put into the wrong
  // group shows up at a boundary. A new INT skill inserted at 20, for example, would push Zoology
  // from 53 to 54, where "(REF)  " is expected. Tags of three letters carry two blanks so that
  // they are as wide as the four-letter ones. Only the tag is tested: two skills exchanged within
  // one group pass here. The TECH range uses the named bounds because the Techie's menu in the
  // role step pages through the same two.
  return range_begins_with(table, 0, 1, "(ATTR) ") &&
         range_begins_with(table, 2, 4, "(BOD)  ") &&
         range_begins_with(table, 5, 10, "(COOL) ") &&
         range_begins_with(table, 11, 18, "(EMP)  ") &&
         range_begins_with(table, 19, 53, "(INT)  ") &&
         range_begins_with(table, 54, 84, "(REF)  ") &&
         range_begins_with(table, kFirstTech, kLastTech, "(TECH) ");
}

// Skill names by category: 0-1 ATTR, 2-4 BOD, 5-10 COOL, 11-18 EMP,
// 19-53 INT, 54-84 REF, 85-108 TECH, 109 the psychic purchase entry,
// 110-129 the special abilities, 130-158 the psychic powers.
constexpr const char* const short_skills[kSkillCount] = {
    "(ATTR) Personal Grooming           ",  // 0
    "(ATTR) Wardrobe & Style            ",  // 1
    "(BOD)  Endurance                   ",  // 2
    "(BOD)  Strength Feat               ",  // 3
    "(BOD)  Swimming                    ",  // 4
    "(COOL) Interrogation               ",  // 5
    "(COOL) Intimidate                  ",  // 6
    "(COOL) Meditation                  ",  // 7
    "(COOL) Oratory                     ",  // 8
    "(COOL) Resist Torture/Drugs        ",  // 9
    "(COOL) Streetwise                  ",  // 10
    "(EMP)  Favors                      ",  // 11
    "(EMP)  Human Perception            ",  // 12
    "(EMP)  Interview                   ",  // 13
    "(EMP)  Leadership                  ",  // 14
    "(EMP)  Seduction                   ",  // 15
    "(EMP)  Social                      ",  // 16
    "(EMP)  Persuasion & Fast Talk      ",  // 17
    "(EMP)  Perform                     ",  // 18
    "(INT)  Accounting                  ",  // 19
    "(INT)  Anthropology                ",  // 20
    "(INT)  Appraise                    ",  // 21
    "(INT)  Astrogation                 ",  // 22
    "(INT)  Awareness/Notice            ",  // 23
    "(INT)  Biology                     ",  // 24
    "(INT)  Body Language               ",  // 25
    "(INT)  Braindance                  ",  // 26
    "(INT)  Chemistry                   ",  // 27
    "(INT)  Composition                 ",  // 28
    "(INT)  Diagnose Illness            ",  // 29
    "(INT)  Education & Gen. Knowledge  ",  // 30
    "(INT)  ECM                         ",  // 31
    "(INT)  Expert                      ",  // 32
    "(INT)  Gamble                      ",  // 33
    "(INT)  Geology                     ",  // 34
    "(INT)  Hide/Evade                  ",  // 35
    "(INT)  History                     ",  // 36
    "(INT)  Know Language (choose)      ",  // 37
    "(INT)  Library Search              ",  // 38
    "(INT)  Mathematics                 ",  // 39
    "(INT)  Municipal Communications    ",  // 40
    "(INT)  Navigation                  ",  // 41
    "(INT)  Physics                     ",  // 42
    "(INT)  Programming                 ",  // 43
    "(INT)  Remove Alarm                ",  // 44
    "(INT)  Seamanship                  ",  // 45
    "(INT)  Shadow/Track                ",  // 46
    "(INT)  Space Survival              ",  // 47
    "(INT)  Stock Market                ",  // 48
    "(INT)  System Knowledge            ",  // 49
    "(INT)  Teaching                    ",  // 50
    "(INT)  Vampire Lore                ",  // 51
    "(INT)  Wilderness Survival         ",  // 52
    "(INT)  Zoology                     ",  // 53
    "(REF)  Archery                     ",  // 54
    "(REF)  Athletics                   ",  // 55
    "(REF)  Brawling                    ",  // 56
    "(REF)  Cadre Tactics               ",  // 57
    "(REF)  Climbing                    ",  // 58
    "(REF)  Dance                       ",  // 59
    "(REF)  Dodge & Escape              ",  // 60
    "(REF)  Driving                     ",  // 61
    "(REF)  EVA                         ",  // 62
    "(REF)  Fast Draw                   ",  // 63
    "(REF)  Fencing                     ",  // 64
    "(REF)  Handgun                     ",  // 65
    "(REF)  Heavy Weapons               ",  // 66
    "(REF)  Martial Art (choose)        ",  // 67
    "(REF)  Melee                       ",  // 68
    "(REF)  Motorcycle                  ",  // 69
    "(REF)  Operate Hvy. Mach.          ",  // 70
    "(REF)  Pilot (OTV)                 ",  // 71
    "(REF)  Pilot (Gyro)                ",  // 72
    "(REF)  Pilot (Fixed Wing)          ",  // 73
    "(REF)  Pilot (Dirigible)           ",  // 74
    "(REF)  Pilot (Power Armor)         ",  // 75
    "(REF)  Pilot (Vect. Thust Vehicle) ",  // 76
    "(REF)  Pilot (Spaceplane, Shuttle) ",  // 77
    "(REF)  Rifle                       ",  // 78
    "(REF)  Skate                       ",  // 79
    "(REF)  Slight of Hand              ",  // 80
    "(REF)  Stealth                     ",  // 81
    "(REF)  Submachine Gun              ",  // 82
    "(REF)  Zero-G Maneuver             ",  // 83
    "(REF)  Zero-G Combat               ",  // 84
    "(TECH) Aero Tech                   ",  // 85
    "(TECH) AV Tech                     ",  // 86
    "(TECH) Basic Tech                  ",  // 87
    "(TECH) Bio Tech                    ",  // 88
    "(TECH) Cryotank Operation          ",  // 89
    "(TECH) Cyberdeck Design            ",  // 90
    "(TECH) Cyber Tech                  ",  // 91
    "(TECH) Demolitions                 ",  // 92
    "(TECH) Desktop Engineering         ",  // 93
    "(TECH) Disguise                    ",  // 94
    "(TECH) Electronics                 ",  // 95
    "(TECH) Electronic Security         ",  // 96
    "(TECH) First Aid                   ",  // 97
    "(TECH) Forgery                     ",  // 98
    "(TECH) Gyro Tech                   ",  // 99
    "(TECH) Paint or Draw               ",  // 100
    "(TECH) Photo or Film               ",  // 101
    "(TECH) Pharmaceuticals             ",  // 102
    "(TECH) Pick Lock                   ",  // 103
    "(TECH) Pick Pocket                 ",  // 104
    "(TECH) Play Instrument             ",  // 105
    "(TECH) Power Armor Tech            ",  // 106
    "(TECH) Weaponsmith                 ",  // 107
    "(TECH) Spacecraft Tech             ",  // 108
    "(PSY)  Psychic Skill               ",  // 109
    "(SPEC) Charasmatic Leadership      ",  // 110
    "(SPEC) Vamp                        ",  // 111
    "(SPEC) Chameleon                   ",  // 112
    "(SPEC) Combat Sense                ",  // 113
    "(SPEC) Space Combat Sense          ",  // 114
    "(SPEC) PA Combat Sense             ",  // 115
    "(SPEC) Authority                   ",  // 116
    "(SPEC) Research                    ",  // 117
    "(SPEC) Resources                   ",  // 118
    "(SPEC) Credibility                 ",  // 119
    "(SPEC) Titilate                    ",  // 120
    "(SPEC) StreetDeal                  ",  // 121
    "(SPEC) Jury Rig                    ",  // 122
    "(SPEC) Salvage                     ",  // 123
    "(SPEC) Medical Tech                ",  // 124
    "(SPEC) BrotherHood                 ",  // 125
    "(SPEC) Workgang                    ",  // 126
    "(SPEC) Interface                   ",  // 127
    "(SPEC) Family                      ",  // 128
    "(SPEC) Rank                        ",  // 129
    "(PSY)  Animals                     ",  // 130
    "(PSY)  Charm                       ",  // 131
    "(PSY)  Cure                        ",  // 132
    "(PSY)  Hypnological                ",  // 133
    "(PSY)  Illusion                    ",  // 134
    "(PSY)  Mania                       ",  // 135
    "(PSY)  Mental                      ",  // 136
    "(PSY)  Mental Assault              ",  // 137
    "(PSY)  Mnemonic                    ",  // 138
    "(PSY)  Psychic Assault             ",  // 139
    "(PSY)  Sensory                     ",  // 140
    "(PSY)  Telepathy                   ",  // 141
    "(PSY)  Astral                      ",  // 142
    "(PSY)  Precognition                ",  // 143
    "(PSY)  Psychometry                 ",  // 144
    "(PSY)  Cryokinesis                 ",  // 145
    "(PSY)  Electrokinesis              ",  // 146
    "(PSY)  Healing                     ",  // 147
    "(PSY)  Kinesis                     ",  // 148
    "(PSY)  Matter Alteration           ",  // 149
    "(PSY)  Psychokinesis               ",  // 150
    "(PSY)  Pyrokinesis                 ",  // 151
    "(PSY)  Radiokinesis                ",  // 152
    "(PSY)  Teleportation               ",  // 153
    "(PSY)  Astral Body                 ",  // 154
    "(PSY)  Body Control                ",  // 155
    "(PSY)  Psychic Focus               ",  // 156
    "(PSY)  Transform                   ",  // 157
    "(PSY)  Regeneration                ",  // 158
};
// Each short entry is padded to 35 characters: a tag of 7, the name, then blanks. The width has to
// sit in the text itself because the listings print names with a plain %s or %-s and no field
// width, so this padding is what lines up the level after the name. The longest names, such as
// "Pilot (Spaceplane, Shuttle)" with 27 characters, leave one blank at the end.
static_assert(all_of_width(short_skills, kShortSkillWidth));
// The name starts at offset 7 in every entry, behind "(ATTR) " as well as behind "(BOD)  ".
// names_same_skill depends on this, as it skips a fixed tag width instead of searching for the
// closing bracket. With one blank too few after a short tag, it would drop the first letter of the
// name.
static_assert(all_justified_from(short_skills, kTagWidth));
// Skill numbers are stored in the record and in the career packages, so an entry's place is its
// identity. This ties the ordinary groups to fixed places, and the same test on the long table
// below makes both agree.
static_assert(ordinary_groups_in_place(short_skills));
// With these values the TECH group ends at 108, the psychic purchase entry is 109 and the special
// abilities start at 110. Adding an ordinary skill therefore means moving each later constant by
// one as well, or one of these equalities fails.
static_assert(kLastTech == kLastOrdinary && kPsychicEntry == kLastOrdinary + 1 &&
              kFirstAbility == kPsychicEntry + 1);
// The text compared includes the tag, since "(PSY)  " alone would also fit the powers from 130 on.
// The blanks that pad the entry to its full width do not count, so the 20 characters given here
// are the whole visible text of entry 109.
static_assert(field_ends_with(short_skills[kPsychicEntry], kShortSkillWidth, "(PSY)  Psychic Skill"));
// Covers the twenty entries 110 to 129. In this table the special abilities share one tag, while
// the long table replaces most of them with the tag of a statistic, so the two tables need
// different checks for this range.
static_assert(range_begins_with(short_skills, kFirstAbility, kLastAbility, "(SPEC) "));
// These are the 29 entries that the psychic categories divide into blocks of 12, 3, 9 and 5. A
// purchase computes the skill number from the block's first entry and a die roll: category b
// starts at 142, so a roll of 1 to 3 gives 142 to 144. An entry of another kind inside the range
// could be drawn as a psychic power.
static_assert(range_begins_with(short_skills, kFirstPsychic, kSkillCount - 1, "(PSY)  "));
// 130 follows 129 directly. Together with the equalities above, this leaves no entry between the
// named ranges that would escape the tag checks.
static_assert(kFirstPsychic == kLastAbility + 1);
// Pins both ends of the Jockey's choice, 70 to 77. Its first entry is the heavy-machine skill and
// not a pilot skill, so it is compared by name, while 71 to 77 share a prefix. The last condition
// looks one entry past the end, where Rifle stands at 78: a pilot skill added there without moving
// kLastPilot would be missing from the menu and refused as an answer, and fails here instead.
static_assert(field_ends_with(short_skills[kFirstPilot], kShortSkillWidth, "Operate Hvy. Mach.") &&
              range_begins_with(short_skills, kFirstPilot + 1, kLastPilot, "(REF)  Pilot (") &&
              !begins_with(short_skills[kLastPilot + 1], "(REF)  Pilot ("));
// The leading blank makes Transform a whole word, so a longer word that merely ends the same way
// would not pass. The constant is 157 here, and the checks of the long table use it to find the
// one pair of entries that stands in a different order.
static_assert(field_ends_with(short_skills[kTransform], kShortSkillWidth, " Transform"));
// Code that looks for a skill already held compares numbers, not texts. If two numbers had the
// same text, a character could hold what looks like one skill twice, and a user could not tell the
// two menu lines apart.
static_assert(range_distinct(short_skills, 0, kSkillCount - 1));

// The same skills with a line of description. A special ability carries the
// tag of the statistic it works with; the combat senses keep "(SPEC) ".
// Regeneration and Transform stand in the other order than in short_skills.
constexpr const char* const long_skills[kSkillCount] = {
    // 0-1 ATTR
    "(ATTR) Personal Grooming - How to maximize your personal appearance     ",
    "(ATTR) Wardrobe & Style - Knowing what to wear and how to wear it       ",
    // 2-4 BOD
    "(BOD)  Endurance - Keep going through pain, hunger and fatigue          ",
    "(BOD)  Strength Feat - Lift, bend and break things by main force        ",
    "(BOD)  Swimming - Stay afloat and make headway in water                 ",
    // 5-10 COOL
    "(COOL) Interrogation - Drag the truth out of an unwilling subject       ",
    "(COOL) Intimidate - Scare people into doing what you want               ",
    "(COOL) Meditation - Calm the mind and ride out pain or stress           ",
    "(COOL) Oratory - Hold a crowd with a prepared speech                    ",
    "(COOL) Resist Torture/Drugs - Hold out against pain and truth drugs     ",
    "(COOL) Streetwise - Know the streets, the gangs and the deals           ",
    // 11-18 EMP
    "(EMP)  Favors - Call in what other people owe you                       ",
    "(EMP)  Human Perception - Read moods, motives and lies in a face        ",
    "(EMP)  Interview - Draw out a story by asking the right things          ",
    "(EMP)  Leadership - Command and inspire a team in a crisis              ",
    "(EMP)  Seduction - Win a heart, or at least a night                     ",
    "(EMP)  Social - Fit in at a formal dinner or a boardroom party          ",
    "(EMP)  Persuasion & Fast Talk - Win people over before they can think   ",
    "(EMP)  Perform - Sing, act or play to a live crowd                      ",
    // 19-53 INT
    "(INT)  Accounting - Balance the books, or cook them                     ",
    "(INT)  Anthropology - Know the ways and customs of other cultures       ",
    "(INT)  Appraise - Tell what a thing is worth, and if it's fake          ",
    "(INT)  Astrogation - Plot courses between orbits and stations           ",
    "(INT)  Awareness/Notice - Spot the hidden, the odd and the ambush       ",
    "(INT)  Biology - Living things and how they work                        ",
    "(INT)  Body Language - Read intent from how people stand and move       ",
    "(INT)  Braindance - Record, edit and play back full-sense recordings    ",
    "(INT)  Chemistry - Mix, analyze and identify compounds                  ",
    "(INT)  Composition - Write songs, stories and speeches                  ",
    "(INT)  Diagnose Illness - Find out what ails a patient                  ",
    // 30
    "(INT)  Education & Gen. Knowledge - Schooling and general facts         ",
    "(INT)  ECM - Jam, spoof and detect sensors and comms                    ",
    "(INT)  Expert - Deep knowledge of one chosen field                      ",
    "(INT)  Gamble - Play the odds, and know when to fold                    ",
    "(INT)  Geology - Rocks, soils and what lies underground                 ",
    "(INT)  Hide/Evade - Lose pursuers and stay out of sight                 ",
    "(INT)  History - Know the past and what it teaches                      ",
    "(INT)  Know Language (choose) - Speak and read one chosen tongue        ",
    "(INT)  Library Search - Find facts in databases and archives            ",
    "(INT)  Mathematics - Figures, formulas and statistics                   ",
    // 40
    "(INT)  Municipal Communications - Work the city's public comm net       ",
    "(INT)  Navigation - Find your way by map, stars or satellite            ",
    "(INT)  Physics - Forces, energy and how matter behaves                  ",
    "(INT)  Programming - Write and crack computer programs                  ",
    "(INT)  Remove Alarm - Disarm alarms without setting them off            ",
    "(INT)  Seamanship - Handle boats and ships in any weather               ",
    "(INT)  Shadow/Track - Follow someone without being seen                 ",
    "(INT)  Space Survival - Stay alive in vacuum and in orbit               ",
    "(INT)  Stock Market - Play the markets for profit                       ",
    "(INT)  System Knowledge - Know the layout of the Net and its systems    ",
    // 50
    "(INT)  Teaching - Pass your skills on to others                         ",
    "(INT)  Vampire Lore - The ways, weaknesses and haunts of vampires       ",
    "(INT)  Wilderness Survival - Live off the land beyond the city          ",
    "(INT)  Zoology - Animals and how they behave                            ",
    // 54-84 REF
    "(REF)  Archery - Shoot bows and crossbows                               ",
    "(REF)  Athletics - Run, jump, throw and keep your balance               ",
    "(REF)  Brawling - Fight with fists, feet and dirty tricks               ",
    "(REF)  Cadre Tactics - Lead a small combat team in the field            ",
    "(REF)  Climbing - Scale walls, cliffs and buildings                     ",
    "(REF)  Dance - Move well to music, on stage or in a club                ",
    // 60
    "(REF)  Dodge & Escape - Duck blows and slip out of holds                ",
    "(REF)  Driving - Handle cars and trucks at speed                        ",
    "(REF)  EVA - Work outside a craft in a vacuum suit                      ",
    "(REF)  Fast Draw - Get your weapon out first                            ",
    "(REF)  Fencing - Fight with sword, rapier or monoblade                  ",
    "(REF)  Handgun - Fire pistols and revolvers                             ",
    "(REF)  Heavy Weapons - Use rockets, cannon and mounted guns             ",
    "(REF)  Martial Art (choose) - Fight in one chosen martial art style     ",
    "(REF)  Melee - Fight with knives, clubs and axes                        ",
    "(REF)  Motorcycle - Ride bikes at speed, in traffic or off-road         ",
    // 70
    "(REF)  Operate Hvy. Mach. - Run cranes, loaders and heavy rigs          ",
    "(REF)  Pilot (OTV) - Fly orbital transfer vehicles                      ",
    "(REF)  Pilot (Gyro) - Fly gyrocopters and other rotorcraft              ",
    "(REF)  Pilot (Fixed Wing) - Fly winged aircraft                         ",
    "(REF)  Pilot (Dirigible) - Fly airships and cargo blimps                ",
    "(REF)  Pilot (Power Armor) - Move and fight in powered armor            ",
    "(REF)  Pilot (Vect. Thust Vehicle) - Fly vectored-thrust craft          ",
    "(REF)  Pilot (Spaceplane, Shuttle) - Fly craft up to orbit and back     ",
    "(REF)  Rifle - Fire rifles and shotguns                                 ",
    "(REF)  Skate - Move fast on skates and boards                           ",
    // 80
    "(REF)  Slight of Hand - Palm, swap and conceal small objects            ",
    "(REF)  Stealth - Move silently and unseen                               ",
    "(REF)  Submachine Gun - Fire SMGs and machine pistols                   ",
    "(REF)  Zero-G Maneuver - Move with control in free fall                 ",
    "(REF)  Zero-G Combat - Fight without losing control in free fall        ",
    // 85-108 TECH
    "(TECH) Aero Tech - Repair and maintain aircraft                         ",
    "(TECH) AV Tech - Repair and maintain vectored-thrust craft              ",
    "(TECH) Basic Tech - Fix everyday machines and gadgets                   ",
    "(TECH) Bio Tech - Work with genetics and living systems                 ",
    "(TECH) Cryotank Operation - Run cryogenic suspension tanks              ",
    // 90
    "(TECH) Cyberdeck Design - Build and upgrade the hardware netrunners use ",
    "(TECH) Cyber Tech - Install, repair and tune cyberware                  ",
    "(TECH) Demolitions - Set and defuse explosives                          ",
    "(TECH) Desktop Engineering - Design gadgets on the computer             ",
    "(TECH) Disguise - Change your looks to pass as someone else             ",
    "(TECH) Electronics - Build and repair electronic gear                   ",
    "(TECH) Electronic Security - Install and defeat locks and sensors       ",
    "(TECH) First Aid - Patch wounds and stabilize the injured               ",
    "(TECH) Forgery - Fake documents, IDs and signatures                     ",
    "(TECH) Gyro Tech - Repair and maintain gyrocopters                      ",
    // 100
    "(TECH) Paint or Draw - Make pictures by hand                            ",
    "(TECH) Photo or Film - Shoot and edit pictures and video                ",
    "(TECH) Pharmaceuticals - Make and identify drugs                        ",
    "(TECH) Pick Lock - Open mechanical locks without a key                  ",
    "(TECH) Pick Pocket - Lift a wallet without being noticed                ",
    "(TECH) Play Instrument - Play one chosen instrument, live or recorded   ",
    "(TECH) Power Armor Tech - Repair and maintain powered armor             ",
    "(TECH) Weaponsmith - Repair, modify and build weapons                   ",
    "(TECH) Spacecraft Tech - Repair and maintain spacecraft                 ",
    // 109 the psychic purchase entry
    "(PSY)  Psychic Skill - Buy a psychic power; needs PSY 5 or more         ",
    // 110-129 the special abilities
    "(COOL) Charasmatic Leadership - Sway crowds up to (level^2)*200         ",
    "(EMP)  Vamp - Turn heads and bend wills with allure                     ",
    "(INT)  Chameleon - Blend in anywhere and pass as anyone                 ",
    "(SPEC) Combat Sense - Sharp reflexes and awareness in a fight           ",
    "(SPEC) Space Combat Sense - Sharp reflexes for zero-g and vacuum fights ",
    "(SPEC) PA Combat Sense - Sharp reflexes when fighting in powered armor  ",
    "(COOL) Authority - Face people down and make them do as they're told    ",
    "(COOL) Research - Dig up records, leads and witnesses                   ",
    "(INT)  Resources - Call in money, people and gear through your contacts ",
    "(INT)  Credibility - Be believed, whether on the air or in court        ",
    // 120
    "(INT)  Titilate - Dig up scandal and spin it into headlines             ",
    "(COOL) StreetDeal - Find anything for sale on the street                ",
    "(TECH) Jury Rig - Patch anything together for a while                   ",
    "(INT)  Salvage - Strip value from wrecks in orbit                       ",
    "(INT)  Medical Tech - Treat wounds, operate and fit implants            ",
    "(INT)  BrotherHood - Count on fellow riders to back you up              ",
    "(INT)  Workgang - Rally and drive a work crew on an orbital job         ",
    "(INT)  Interface - Link your mind with the Net and machines             ",
    "(INT)  Family - Call on your clan or crew for help                      ",
    "(COOL) Rank - Standing and pull within your gang or order               ",
    // 130-141 psychic powers, group a
    "(PSY)  Animals - Sense and sway the minds of beasts                     ",
    "(PSY)  Charm - Make others like and trust you                           ",
    "(PSY)  Cure - Soothe and mend a troubled mind                           ",
    "(PSY)  Hypnological - Put a mind into a suggestible trance              ",
    "(PSY)  Illusion - Plant false sights and sounds in a mind               ",
    "(PSY)  Mania - Drive a mind into frenzy or terror                       ",
    "(PSY)  Mental - Shield and sharpen your own mind                        ",
    "(PSY)  Mental Assault - Strike at a mind to stun or wound               ",
    "(PSY)  Mnemonic - Read, hide or wipe memories                           ",
    "(PSY)  Psychic Assault - Burn a foe with raw psychic force              ",
    "(PSY)  Sensory - Heighten or dull another's senses                      ",
    "(PSY)  Telepathy - Send and read thoughts mind to mind                  ",
    // 142-144 group b
    "(PSY)  Astral - Send your spirit out of your body                       ",
    "(PSY)  Precognition - Glimpse what is yet to come                       ",
    "(PSY)  Psychometry - Read the past of an object by touch                ",
    // 145-153 group c
    "(PSY)  Cryokinesis - Draw the heat out of things with the mind          ",
    "(PSY)  Electrokinesis - Call up and steer electric charge               ",
    "(PSY)  Healing - Knit flesh and bone by will alone                      ",
    "(PSY)  Kinesis - Move objects without touching them                     ",
    "(PSY)  Matter Alteration - Reshape the stuff things are made of         ",
    "(PSY)  Psychokinesis - Hurl and shield with mental force                ",
    "(PSY)  Pyrokinesis - Start and feed fires with the mind                 ",
    "(PSY)  Radiokinesis - Sense and bend radiation                          ",
    "(PSY)  Teleportation - Vanish here and appear there                     ",
    // 154-158 group d
    "(PSY)  Astral Body - Touch the world while out of your body             ",
    "(PSY)  Body Control - Master your heartbeat, breath and pain            ",
    "(PSY)  Psychic Focus - Channel power through a chosen object            ",
    "(PSY)  Regeneration - Regrow lost flesh, bone and limbs                 ",
    "(PSY)  Transform - Take the shape of a beast and back again             ",
};
// Long entries are padded to 72 characters, tag and description included. A new description has to
// fit what the name leaves over: "Cyberdeck Design" takes 16 characters after the tag and 3 go to
// the dash with its blanks, so 46 remain, of which its description uses 45.
static_assert(all_of_width(long_skills, kLongSkillWidth));
// The tag width is the same as in the short table, even where the tags themselves differ, as with
// "(SPEC) " and "(COOL) " for entry 110. That is why one offset serves both texts when their names
// are compared.
static_assert(all_justified_from(long_skills, kTagWidth));
// A stored skill number indexes whichever table the user asked for, so the ordinary groups must
// occupy the same places here. The template accepts both tables, and it needs no change when only
// a description is reworded.
static_assert(ordinary_groups_in_place(long_skills));
// A range of one entry. The text of a long entry runs on after the name, so the test for the end
// of the field used on the short table would meet the description; only the tag is checked here,
// and the name of 109 is compared along with the others further down.
static_assert(range_begins_with(long_skills, kPsychicEntry, kPsychicEntry, "(PSY)  "));
// From here to the combat senses, five checks divide the special abilities by tag: 5 COOL, 1 EMP,
// 10 INT, 1 TECH and 3 SPEC, which makes the twenty entries 110 to 129. The numbers are listed one
// by one because the statistics do not form runs in this range. A new ability needs its number in
// exactly one of the lists; left out of them, its tag would go unchecked.
static_assert(entries_begin_with(long_skills, {110, 116, 117, 121, 129},
                                 "(COOL) "));
// Vamp is the one ability under EMP. The tag has two blanks, like the other three-letter ones, and
// the comparison includes them.
static_assert(entries_begin_with(long_skills, {111}, "(EMP)  "));
// Half of the special abilities belong to INT. 123 to 128 form a run, but 112 and 118 to 120 stand
// apart from it, with COOL, TECH and SPEC entries between them.
static_assert(entries_begin_with(long_skills,
                                 {112, 118, 119, 120, 123, 124, 125, 126, 127,
                                  128},
                                 "(INT)  "));
// Jury Rig interrupts the INT and COOL entries around it, so an ability inserted before 122 would
// shift it and fail here.
static_assert(entries_begin_with(long_skills, {122}, "(TECH) "));
// The three combat senses, 113 to 115, are neighbours and can be tested as a range. They have the
// same tag in both tables.
static_assert(range_begins_with(long_skills, 113, 115, "(SPEC) "));
// The tag check cannot see the different order of the last two entries, since both are "(PSY)  ";
// the name comparisons below are what fix which power stands at which number.
static_assert(range_begins_with(long_skills, kFirstPsychic, kSkillCount - 1, "(PSY)  "));
// Compares the names of entries 0 to 156 and leaves the tags out, so that 110 matches although its
// tags are "(SPEC) " and "(COOL) ". For entry 0 the short name is 17 characters long without its
// padding; the long text must repeat those 17, then have " - " and a description that starts at
// once. The dash also keeps names apart where one begins another: "Astral" does not match a line
// for "Astral Body", because a blank and a B follow where the blank and dash are due.
static_assert(range_names_same_skills(long_skills, short_skills, 0, kTransform - 1, kTagWidth));
// Transform is the last entry but one, 157 of 0 to 158. The range above stops just before it, so
// exactly two entries are left for the two crosswise comparisons that follow, and each entry of
// the table is compared once.
static_assert(kTransform + 1 == kSkillCount - 1);
// Long entry 157 is Regeneration, which the short table has at 158. The index is offset by one on
// the short side only.
static_assert(names_same_skill(long_skills[kTransform], short_skills[kTransform + 1], kTagWidth));
// The other half of the pair: long entry 158 is Transform, short entry 157. Reordering just one of
// the tables breaks both comparisons; if both orders are ever made equal, the range above can run
// to the last entry and this pair goes away.
static_assert(names_same_skill(long_skills[kTransform + 1], short_skills[kTransform], kTagWidth));

// Vampire quirks: 0-3 change a statistic or skill, 4-10 are ways to destroy
// the vampire, 11-15 fears and holy restrictions, 16-17 physical traits,
// 18-19 how the vampire wakes, 20-22 limits on resting and travel.
constexpr const char* const vquirks[kVampireQuirks] = {
    "+1 to stat of your choice                    +3",  // 0
    "-1 to stat of your choice                    -3",  // 1
    "+1 to skill of your choice                   +2",  // 2
    "-1 to skill of your choice                   -2",  // 3
    "Stake through heart will kill                -4",  // 4
    "Direct sunlight will kill                    -5",  // 5
    "Cutting off the head will kill               -4",  // 6
    "Fire will kill                               -6",  // 7
    "Immersion in running water will kill         -6",  // 8
    "A silver blade will kill                     -2",  // 9
    "Holy water will kill                         -6",  // 10
    "Cannot bear the sight of a cross             -3",  // 11
    "Cannot enter churches                        -1",  // 12
    "Driven off by the sound of church bells      -3",  // 13
    "Repelled by the smell of garlic              -2",  // 14
    "Cannot enter a home unless invited           -4",  // 15
    "No reflection in mirrors or on camera        -4",  // 16
    "Skin is deathly pale and cold                -2",  // 17
    "Wakes an hour before sunset                  +2",  // 18
    "Groggy for an hour after waking              -2",  // 19
    "Must rest in a coffin by day                 -2",  // 20
    "Must rest on soil from your birthplace       -4",  // 21
    "Cannot cross running water                   -3",  // 22
};
// The description fills 45 columns and the cost takes the last two, as in "+3". The fixed place
// matters because the first four texts also begin with a sign and a digit: "+1 to stat of your
// choice" costs +3, not +1. These costs are what the tally adds up, so +3 from entry 0 and -3 from
// entry 1 balance to zero and allow the user to stop. An initializer list that is too short would
// leave null pointers at the end of the table, which cannot pass this check.
static_assert(all_quirk_texts(vquirks));
// The field is cut off before the cost, and the blanks after the description are skipped, so the
// phrase is found although the text itself ends in a number. The check covers the seven entries 4
// to 10 and says nothing about the phrase turning up elsewhere in the table.
static_assert(range_fields_end_with(vquirks, 4, 10, sheet::kQuirkWidth, " will kill"));
// The record keeps the text of a chosen quirk and not its number, so two entries with one text
// could not be told apart afterwards, on the console or on the sheet.
static_assert(range_distinct(vquirks, 0, kVampireQuirks - 1));

// Were-wolf quirks: 0-3 as for the vampire, 4-5 ways to kill the were-wolf,
// 6-9 fears.
constexpr const char* const wquirks[kWolfQuirks] = {
    "+1 to stat of your choice                    +3",  // 0
    "-1 to stat of your choice                    -3",  // 1
    "+1 to skill of your choice                   +2",  // 2
    "-1 to skill of your choice                   -2",  // 3
    "Silver through the heart will kill           -4",  // 4
    "Shot in the head will kill                   -6",  // 5
    "Fear of Crowds                               -3",  // 6
    "Fear of Fire                                 -4",  // 7
    "Fear of Deep Water                           -4",  // 8
    "Fear of Silver                               -6",  // 9
};
// The were-wolf texts go through the same recording and the same sum of costs as the vampire's, so
// they have to keep the same form: description, padding, a sign and one digit. A two-digit cost
// would not fit it.
static_assert(all_quirk_texts(wquirks));
// Only two entries here, 4 and 5, where the vampire's group has seven. The bounds are written as
// numbers, so they must be adjusted by hand when a way to kill is added before the fears.
static_assert(range_fields_end_with(wquirks, 4, 5, sheet::kQuirkWidth, " will kill"));
// Distinct within this table only; the first four texts are meant to occur in both tables, as the
// next check demands.
static_assert(range_distinct(wquirks, 0, kWolfQuirks - 1));
// apply_quirk has a single switch for both dialogues: 0 raises a statistic, 1 lowers one, 2 raises
// a skill and 3 lowers one. If 0 and 1 were exchanged in just one table, a user of that dialogue
// would pick an increase and get a decrease. Whole texts are compared, so the costs +3, -3, +2 and
// -2 agree too. same_text looks at the characters because comparing the pointers of two equal
// string literals has no dependable result. From entry 4 on the tables are free to differ, since
// those numbers change no statistic or skill.
static_assert(same_text(wquirks[0], vquirks[0]) &&
              same_text(wquirks[1], vquirks[1]) &&
              same_text(wquirks[2], vquirks[2]) &&
              same_text(wquirks[3], vquirks[3]));
