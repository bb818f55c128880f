#pragma once

/// The battle's flows, their binders and their widgets.
void RegisterBattleTypes();
