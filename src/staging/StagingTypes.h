#pragma once

/// The sequencer's components and every family of clips.
void RegisterStagingTypes();
