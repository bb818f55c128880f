#pragma once

#include "core/agent/QelBaseAgent.h"

/// Marks a character's root, the parent of its model.
class PlayerNull : public QelEngineBase::QelBaseAgent {};
