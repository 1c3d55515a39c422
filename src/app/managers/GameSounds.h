/*
 * Gives game code named fields in place of raw sound and music ids, so an id is spelled in one
 * place. A field is either a single id or a group, and its type selects the playSound overload: a
 * string plays that id, a vector plays one of its members. Playing, stopping and volume go through
 * the resources' sounds provider, which must therefore exist before any of them is called.
 */
#pragma once

#include <string>
#include <vector>

namespace com::velk::quillmoor::managers {

class ResourcesManager;

// The one table of sound and music names. Groups play one member at random, so voices vary.
class GameSounds {
public:
    explicit GameSounds(ResourcesManager* resourcesManager);

    // The id goes to the provider unchanged.
    void playSound(const std::string& soundId, bool loop);
    // An empty group plays nothing.
    void playSound(const std::vector<std::string>& soundIds, bool loop);
    // Takes a single id only. The group overload of playSound does not tell which member it
    // picked, so a caller that must stop a sound later should start it by its own id.
    void stopSound(const std::string& soundId);
    void setSoundVolume(const std::string& soundId, float volume);

    // These strings are looked up by value, so a changed id must match the loaded sound data,
    // while the field name can be changed freely in code. The fields are const, which also means
    // that a GameSounds object cannot be assigned to.
    const std::string click = "snd_click";
    const std::string codeClick = "snd_code_click";
    const std::string codeUnlock = "snd_code_unlock";
    const std::string complete = "snd_complete";
    const std::string doorOpen = "snd_door_open";
    const std::string bigDoor = "snd_big_door";
    const std::string doorShake = "snd_door_shake";
    const std::string itemDropDown = "snd_item_drop_down";
    const std::string itemJump = "snd_item_jump";
    const std::string itemPick = "snd_item_pick";
    const std::string keyDropDown = "snd_key_drop_down";
    const std::string keyPick = "snd_key_pick";
    // The four swap sounds are separate ids, not a group, so the caller chooses which one plays.
    const std::string swap1 = "snd_swap_01";
    const std::string swap2 = "snd_swap_02";
    const std::string swap3 = "snd_swap_03";
    const std::string swap4 = "snd_swap_04";
    const std::string unlock = "snd_unlock";
    const std::string rotate = "snd_rotate";
    const std::string bushShake = "snd_bush_shake";
    const std::string scissors = "snd_scissors";
    const std::string bottleBreak = "snd_bottle_break";
    const std::string bottleHit = "snd_bottle_hit";
    const std::string hammer = "snd_hammer";
    const std::string fishing = "snd_fishing";
    // The field cannot be called throw, which is a C++ keyword.
    const std::string throwSound = "snd_throw";
    // A group among the single effects: each call plays one of the two jumps.
    const std::vector<std::string> jump{"snd_jump1", "snd_jump2"};
    const std::string balloonPop = "snd_balloon_pop";
    const std::string elephant = "snd_elephant";
    const std::string explosion = "snd_explosion";
    const std::string explode2 = "snd_explode2";
    const std::string fireMatches = "snd_fire_matches";
    const std::string kidCry = "snd_kid_cry";
    const std::string pump = "snd_pump";
    const std::string prisonDoor = "snd_prison_door";
    const std::string buster = "snd_buster";
    const std::string alarmClock = "snd_alarm_clock";
    const std::string bee = "snd_bee";
    const std::string cat = "snd_cat";
    const std::string coinPick = "snd_coin_pick";
    const std::string darts = "snd_darts";
    const std::string dig = "snd_dig";
    const std::string fly = "snd_fly";
    const std::string eatingShort = "snd_eating_short";
    const std::string eatingSwallow = "snd_eating_swallow";
    const std::string eating = "snd_eating";
    const std::string hark = "snd_hark";
    const std::string digShort = "snd_dig_short";
    const std::string fire = "snd_fire";
    const std::string gas = "snd_gas";
    const std::string shot1 = "snd_shot_1";
    const std::string gunShot = "snd_gun_shot";
    const std::string pop = "snd_pop";
    const std::string powerup = "snd_powerup";
    const std::string printer = "snd_printer";
    const std::string punch1 = "snd_punch1";
    const std::string punch2 = "snd_punch2";
    const std::string repair = "snd_repair";
    const std::string sword = "snd_sword";
    const std::string tick = "snd_tick";
    const std::string ungry = "snd_ungry";
    const std::string wofSpin = "snd_wof_spin";
    const std::string pinballHit = "snd_pinball_hit";
    const std::string pinballStart = "snd_pinball_start";
    const std::string spray = "snd_spray";
    const std::string windowCleaning = "snd_window_cleaning";
    const std::string stoneDoor = "snd_stone_door";
    const std::string stoneDrop = "snd_stone_drop";
    const std::string stoneMove = "snd_stone_move";
    const std::string nuts = "snd_nuts";
    const std::string bird = "snd_bird";
    const std::string saw = "snd_saw";
    const std::string water = "snd_water";
    const std::string bones = "snd_bones";
    // Effects with the snd_ prefix, unlike the music tracks at the end of the table.
    const std::string musicIn = "snd_music_in";
    const std::string musicOut = "snd_music_out";
    const std::string mouseHmm = "snd_mouse_hmm";
    const std::string monkeyJump = "snd_monkey_jump";
    const std::string crow = "snd_crow";
    // Three single ids; nothing picks among them at random.
    const std::string dino1 = "snd_dino_01";
    const std::string dino2 = "snd_dino_02";
    const std::string dino3 = "snd_dino_03";
    // A single id, while snd_pig_01 sits in the group pigVoice.
    const std::string pig2 = "snd_pig_02";
    // With three members, random values below one third give the first, those below two thirds the
    // second, and the rest the third.
    const std::vector<std::string> errorVoice{"snd_oops_1", "snd_oops_2", "snd_oops_3"};
    const std::vector<std::string> zuvuVoice{"snd_zuvu_1", "snd_zuvu_2", "snd_zuvu_3"};
    const std::vector<std::string> varodVoice{"snd_diesel_1", "snd_diesel_2", "snd_diesel_3"};
    // A group of one plays the same id on each call, but callers can treat it like the other
    // voices, and more variants can be added here without touching them.
    const std::vector<std::string> mouseVoice{"snd_mouse"};
    const std::vector<std::string> monkeyVoice{"snd_monkey"};
    // Its members are not part of monkeyVoice, so the two groups never play the same id.
    const std::vector<std::string> monkeyShortVoice{"snd_monkey_1", "snd_monkey_2", "snd_monkey_3"};
    const std::vector<std::string> lionVoice{"snd_lion_1", "snd_lion_2", "snd_lion_3"};
    const std::vector<std::string> cashierVoice{"snd_cashier"};
    const std::vector<std::string> clownVoice{"snd_clown_01"};
    const std::vector<std::string> clownSmallVoice{"snd_clown_02"};
    const std::vector<std::string> pigVoice{"snd_pig_01"};
    // Music ids follow a different naming pattern from the effects.
    const std::string musicIntro = "Tarnfell6_Game_Intro";
    const std::string musicRoom = "Tarnfell6_Komnata";
    const std::string musicCircus = "Tarnfell6_Circus";
    const std::string musicEgypt = "Tarnfell6_Egypt";
    const std::string musicPrimal = "Tarnfell6_AncientCats";
    const std::string musicStreet = "Tarnfell6_Ulica";
    const std::string musicMiniGame = "Tarnfell6_Golovolomka";

    // Not owned; it must stay valid as long as sounds are played through this object.
    ResourcesManager* resourcesManager;
};

} // namespace com::velk::quillmoor::managers
