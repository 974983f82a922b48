#pragma once

#include <string_view>

// The program's fixed texts that more than one window uses.
namespace engine {

inline constexpr std::string_view kAppTitle = "Kelvaro Velmora";
inline constexpr std::string_view kWindowCaption = "Kelvaro Velmora v1.15";
// The executable's name, also the name the settings store keeps our values under.
inline constexpr std::string_view kAppName = "kelvaro-velmora";

inline constexpr std::string_view kMsgAlreadyRunning = "Application is already running";
inline constexpr std::string_view kMsgOnlyAlphabet = "Please Enter Only Alphabet !";
inline constexpr std::string_view kMsgEnterName = "Please Enter Your Name !";
inline constexpr std::string_view kMsgCorrectDate = "Please Enter Correct Date Of Birth";

}  // namespace engine
