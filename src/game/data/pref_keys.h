// The keys under which the player's choices and progress are stored.
#pragma once

#include <string_view>

namespace App::Data {

struct PrefKeys {
    // In the preferences: for each solved puzzle its index, of three digits at least, and the splitter.
    static constexpr std::string_view puzzle_solved_states = "pref_puzzles_solved_states";
    static constexpr std::string_view ITEM_SPLITTER = ",";

    // In the save data.
    static constexpr std::string_view game_mode = "pref_game_mode";
    static constexpr std::string_view opponent = "pref_opponent";
    static constexpr std::string_view difficulty = "pref_difficulty";
    static constexpr std::string_view player1_color = "pref_player1_color";
    static constexpr std::string_view go_first = "pref_go_first";
    static constexpr std::string_view level_select = "pref_level_select";
    static constexpr std::string_view setting_sound = "pref_setting_sound";
    static constexpr std::string_view setting_move_idea = "pref_setting_move_idea";
    static constexpr std::string_view setting_rotate_camera_2p = "pref_setting_rotate_cam_2p";
};

}  // namespace App::Data
