#pragma once

#include "core/agent/QelSingleton.h"

class WorldSystem : public QelEngineBase::QelSingleton<WorldSystem> {
public:
    /// Whether the system is still booting. It counts its calls: the first two always give true.
    bool OnLoading();

private:
    int m_LocalTimer = 0;
};
