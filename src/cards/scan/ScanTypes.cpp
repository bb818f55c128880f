/*
 * Hands the components of the scanning screens to the engine's type registry in one call. A class
 * added to the list needs its header here too, because the template works on the classes
 * themselves.
 */
#include "cards/scan/ScanTypes.h"

#include "cards/scan/BeltScanSetScript.h"
#include "cards/scan/BeltScan_R05_00Script.h"
#include "cards/scan/BeltSuccess2D_R05_00Script.h"
#include "cards/scan/CmnCardScanScript.h"
#include "cards/scan/ScanGuides.h"
#include "cards/scan/ScanSetScript.h"

void RegisterScanTypes() {
    engine::RegisterTypes<CmnCardScanScript, CcokpitMobileCardScanGuide00Script,
                          CcokpitMobileCardScanGuide01Script, CcokpitMobileCardScript,
                          CcokpitMobileCardScanResult00, ScanSetScript, BeltScanSetScript,
                          BeltScan_R05_00Script, BeltSuccess2D_R05_00Script>();
}
