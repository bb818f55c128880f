#pragma once

#include "cards/CardEnums.h"
#include "engine/scene/BoundEvent.h"

/// A hero has been chosen; true if it is to fight transformed.
using OnClick_TolvanSelectEvent = engine::BoundEvent<CHAR_NO, bool>;
