#pragma once

#include "core/agent/QelSingletonAgent.h"

/// Keeps its node, and the debug widgets below it, across scene changes.
class DebugFrame : public QelEngineBase::QelSingletonAgent<DebugFrame> {};
