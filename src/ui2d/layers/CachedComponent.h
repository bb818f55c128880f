#pragma once

#include "engine/scene/SceneNode.h"

/// The component on `node`, which may be null. It is looked up only while `cache` is empty.
template <class T>
engine::Ref<T> CachedComponent(engine::Ref<T>& cache, const engine::SceneNode* node) {
    if (!cache && node) cache = node->GetComponent<T>();
    return cache;
}
