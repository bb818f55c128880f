#pragma once

/// The groups of the main mixer that sounds are sent to.
namespace MixerChannel {

constexpr char kBgm[] =
    "Master/MachineVolumeControl/AttractVolumeControl/GlobalDuckingGroup/BgmVolumeControl/BGM_INPUT";
constexpr char kVocalBgm[] =
    "Master/MachineVolumeControl/AttractVolumeControl/GlobalDuckingGroup/BgmVolumeControl/VOCAL_BGM_INPUT";
constexpr char kSE[] = "Master/MachineVolumeControl/AttractVolumeControl/GameDuckingGroup/GAME_SE_INPUT";
constexpr char kVoice[] =
    "Master/MachineVolumeControl/AttractVolumeControl/OperationDuckingGroup/GAME_VOICE_INPUT";

}  // namespace MixerChannel
