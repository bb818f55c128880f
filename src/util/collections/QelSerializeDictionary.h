#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Reflect.h"
#include "util/collections/OrderedMap.h"

namespace QelEngineBase {

template <class TKey, class TValue>
struct KeyAndValue {
    static void Reflect(engine::Type<KeyAndValue>& type) {
        type.Field("Key", &KeyAndValue::Key);
        type.Field("Value", &KeyAndValue::Value);
    }

    TKey Key{};
    TValue Value{};
};

/// A dictionary stored as a list of pairs, `{m_DataList: [{Key: .., Value: ..}]}`, and indexed on demand. Of
/// two pairs with one key the later answers, in the place of the earlier.
template <class TKey, class TValue, class TPair = KeyAndValue<TKey, TValue>>
class QelSerializeDictionary {
public:
    static void Reflect(engine::Type<QelSerializeDictionary>& type) {
        type.Field("m_DataList", &QelSerializeDictionary::m_DataList);
    }

    void ReflectionDictionary() const {
        m_Dictionary.emplace();
        for (size_t i = 0; i < m_DataList.size(); ++i) (*m_Dictionary)[m_DataList[i].Key] = i;
    }

    /// A new dictionary each time.
    OrderedMap<TKey, TValue> GetDictionary() const {
        OrderedMap<TKey, TValue> dictionary;
        for (const auto& [key, position] : Index()) dictionary.emplace(key, m_DataList[position].Value);
        return dictionary;
    }

    /// The default value for a key that is absent.
    TValue GetValue(const TKey& Key) const {
        const auto found = Index().find(Key);
        return found == Index().end() ? TValue{} : m_DataList[found->second].Value;
    }

    void ResetDictionary() {
        m_DataList.clear();
        m_Dictionary.emplace();
    }

    /// A key that is present keeps its value, unless `bSwap`.
    void AddData(const TKey& Key, TValue Value, bool bSwap = false) {
        TPair pair;
        pair.Key = Key;
        pair.Value = std::move(Value);
        const auto [entry, isNew] = Index().emplace(Key, m_DataList.size());
        if (isNew) {
            m_DataList.push_back(std::move(pair));
        } else if (bSwap) {
            m_DataList[entry->second] = std::move(pair);
        }
    }

    void RemoveData(const TKey& Key) {
        const auto found = Index().find(Key);
        if (found == Index().end()) return;
        const size_t removed = found->second;
        Index().erase(found);
        m_DataList.erase(m_DataList.begin() + removed);
        for (auto entry = Index().begin(); entry != Index().end(); ++entry) {
            if (entry->second > removed) --entry.value();
        }
    }

private:
    OrderedMap<TKey, size_t>& Index() const {
        if (!m_Dictionary) ReflectionDictionary();
        return *m_Dictionary;
    }

    std::vector<TPair> m_DataList;
    mutable std::optional<OrderedMap<TKey, size_t>> m_Dictionary;
};

}  // namespace QelEngineBase
