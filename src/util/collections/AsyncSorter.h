/*
 * Runs a sort away from the calling thread. Request copies the source into a new collection,
 * stores the comparison and starts the nested Sorter, whose ThreadMain sorts that collection in
 * place. The caller shares the same object through Result, so it should leave the contents alone
 * until IsEnd returns true. Errors in the sort are logged on the worker and do not reach the
 * caller.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/system/QelThreadBase.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "util/collections/DictionaryExtensions.h"

/// Sorts a copy of a collection on a worker thread: Request, poll IsEnd, then read Result.
template <class Collection>
class AsyncSorter {
public:
    using Element = typename Collection::value_type;
    /// Three-way. It runs on the worker.
    using Comparison = std::function<int(const Element&, const Element&)>;

    /// Throws, and changes nothing, until IsEnd has reported the end of the previous request.
    template <class Source>
    void Request(const Source& source, Comparison comparison = {}) {
        // Must come first: a running worker is still using the two fields replaced below.
        m_Sorter.RequireIdle();
        // The copy lets the caller change or destroy `source` during the sort.
        m_Sorter.SortedData = std::make_shared<Collection>(std::begin(source), std::end(source));
        m_Sorter.SortComparison = std::move(comparison);
        m_Sorter.Begin();
    }
    bool IsEnd() { return m_Sorter.IsEnd(); }
    /// Null before the first request. A later request does not change it.
    std::shared_ptr<Collection> Result() const { return m_Sorter.SortedData; }

protected:
    explicit AsyncSorter(const std::string& name) : m_Sorter(name) {}

private:
    class Sorter : public QelEngineBase::QelThreadBase {
    public:
        explicit Sorter(const std::string& owner) : QelThreadBase(owner + "::Sorter"), m_Owner(owner) {}
        // Joins here because the fields that ThreadMain uses are destroyed before the base
        // destructor runs.
        ~Sorter() override { Join(); }

        using QelThreadBase::RequireIdle;

        std::shared_ptr<Collection> SortedData;
        Comparison SortComparison;

    private:
        void ThreadMain() override {
            try {
                // The collection's type picks the overload. If the comparison throws, the copy
                // stays in its source order.
                Sort(*SortedData);
            } catch (const std::exception& error) {
                engine::Log::Error("{} ソートに失敗しました。 Exception : {}: {}", m_Owner,
                                   engine::FullNameOf(typeid(error)), error.what());
            }
        }

        void Sort(std::vector<Element>& list) const {
            // An empty function would throw when called, so the elements' own order takes its
            // place.
            SafeSort(list, SortComparison ? SortComparison : Comparison(DefaultComparison()));
        }

        template <class Key, class Value>
        void Sort(OrderedMap<Key, Value>& map) const {
            // Caught in ThreadMain: the caller gets no exception, only a map still in source
            // order.
            if (!SortComparison) throw std::invalid_argument("a dictionary needs a comparison");
            QelEngineBase::DictionaryExtensions::Sort(map, SortComparison);
        }

        std::string m_Owner;
    };

    Sorter m_Sorter;
};

template <class TValue>
class ArrayAsyncSorter : public AsyncSorter<std::vector<TValue>> {
public:
    ArrayAsyncSorter() : AsyncSorter<std::vector<TValue>>("ArrayAsyncSorter") {}
};

// Differs from ArrayAsyncSorter only in the name it gives to the thread and the log.
template <class TValue>
class ListAsyncSorter : public AsyncSorter<std::vector<TValue>> {
public:
    ListAsyncSorter() : AsyncSorter<std::vector<TValue>>("ListAsyncSorter") {}
};

template <class TKey, class TValue>
class DictionaryAsyncSorter : public AsyncSorter<OrderedMap<TKey, TValue>> {
public:
    DictionaryAsyncSorter() : AsyncSorter<OrderedMap<TKey, TValue>>("DictionaryAsyncSorter") {}
};
