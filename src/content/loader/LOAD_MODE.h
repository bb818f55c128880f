#pragma once

namespace QelEngineBase {

enum class LOAD_MODE {
    LOCAL_STORAGE_LOAD,     ///< Only bundles that are built in; loading has a time budget in each frame.
    DOWNLOAD_RESOURCE_LOAD  ///< A downloaded bundle wins over the built-in one.
};

}  // namespace QelEngineBase
