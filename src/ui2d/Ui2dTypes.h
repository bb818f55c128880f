/*
 * Declares the one call that registers the 2D interface's components.
 */
#pragma once

void RegisterUi2dTypes();
