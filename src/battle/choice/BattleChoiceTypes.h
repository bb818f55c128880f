/*
 * Declares the call that registers the battle choice types.
 */
#pragma once

void RegisterBattleChoiceTypes();
