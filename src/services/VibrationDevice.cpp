/*
 * Passes a vibration request on only when there is a device and the saved setting was found and is
 * on. Each request passed on is counted until TakeVibrationsAsked returns the number and resets
 * it.
 */
#include "services/VibrationDevice.h"

#include "engine/core/Logger.h"
#include "engine/platform/IVibration.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"

void VibrationDevice::Awake() {
    enabledVibration = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
        ResourcesPathGame::ENABLED_VIBRATION_SAVE_AND_LOAD_DATA);
    if (!device) engine::Logger::Error("[VibrationDevice] No vibration service: the game never vibrates.");
}

void VibrationDevice::OnVibration() {
    if (!device || !enabledVibration || !enabledVibration->GetValue()) return;
    device->Vibrate();
    ++asked;
}

int VibrationDevice::TakeVibrationsAsked() {
    const int count = asked;
    asked = 0;
    return count;
}
