/*
 * Checks the containers, the tree node and the background sorters on small inputs, many of them
 * picked so that a neighbouring rule would give another result. The sorter tests share a fixture
 * whose Finish polls IsEnd until the work is over and then takes Result. A sorter accepts another
 * Request only after such polling. The shuffle test scripts the shared random generator and drains
 * the script again, so no scripted number is left for a later test.
 */
#include "engine/base/Random.h"
#include "support/EngineTest.h"
#include "util/collections/ArrayExtensions.h"
#include "util/collections/AsyncSorter.h"
#include "util/collections/ListExtensions.h"
#include "util/collections/QelSerializeDictionary.h"
#include "util/collections/QelTreeNodeBase.h"

namespace {

using namespace QelEngineBase;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAreArray;

// The third pair repeats key 3, so AddRange throws there: the pairs before it stay in the map and
// key 1 is never reached. Merge then overwrites 3 with 'c' and adds 1.
TEST(Dictionaries, AddRangeStopsAtADuplicateAndMergeLetsTheLaterWin) {
    const std::vector<std::pair<int, char>> pairs{{3, 'a'}, {2, 'b'}, {3, 'c'}, {1, 'd'}};
    OrderedMap<int, char> map;
    EXPECT_THROW(DictionaryExtensions::AddRange(map, pairs), std::invalid_argument);
    EXPECT_THAT(map, ElementsAre(Pair(3, 'a'), Pair(2, 'b')));
    DictionaryExtensions::Merge(map, pairs);
    // Merging a map into itself reads and writes the same container, and must change nothing.
    DictionaryExtensions::Merge(map, &map);
    // The comparison returns a signed difference, not a bool.
    DictionaryExtensions::Sort(map, [](auto& a, auto& b) { return a.first - b.first; });
    EXPECT_THAT(map, ElementsAre(Pair(1, 'd'), Pair(2, 'b'), Pair(3, 'c')));
}

TEST(Arrays, SearchesRespectTheirRangeInBothDirections) {
    using namespace ArrayExtensions;
    std::vector<int> array{7, 1, 7, 2, 7};
    EXPECT_EQ(IndexOf(array, 7, 1), 2);
    // Start 3 and count 1 cover index 3 alone, so the 7 at index 4 stays unseen.
    EXPECT_EQ(IndexOf(array, 7, 3, 1), -1);
    EXPECT_EQ(LastIndexOf(array, 7), 4);
    // A backward search starts at index 3 and covers two elements, 3 and 2.
    EXPECT_EQ(LastIndexOf(array, 7, 3, 2), 2);
    EXPECT_EQ(LastIndexOf(std::vector<int>(), 7), -1);
    // Three elements from index 3 would end at 6, beyond the length of 5. The range is refused,
    // not clipped.
    EXPECT_THROW(IndexOf(array, 7, 3, 3), std::out_of_range);
    // The answer is the element 2 itself; its index would be 3.
    EXPECT_EQ(FindLast(array, [](int n) { return n < 5; }), 2);
    EXPECT_EQ(GetMatchCount(array, nullptr), 0);
    // Reversing the first two elements gives 1 7 7 2 7, then clearing two from index 3 gives 1 7 7
    // 0 0.
    Reverse(array, 0, 2);
    Clear(array, 3, 2);
    EXPECT_THAT(array, ElementsAre(1, 7, 7, 0, 0));
}

TEST(Lists, ShuffleDrawsOnceForEachElementAndPlusLeavesItsOperand) {
    const ExtensionCollections::ExtensionList<int> one{1};
    auto list = one + 2 + std::vector{3};
    // Swapping places 0, 1 and 2 in turn with the drawn places 2, 0 and 0 turns 1 2 3 into 3 2 1,
    // 2 3 1 and 1 3 2. The 99 is a sentinel: it comes out next only if the shuffle drew exactly
    // three numbers.
    engine::Random::Shared().Script({2, 0, 0, 99});
    EXPECT_THAT(ListExtensions::Shuffle(list), ElementsAre(1, 3, 2));
    EXPECT_EQ(engine::Random::Shared().Range(0, 100), 99);
    EXPECT_EQ(one.size(), 1u);
}

TEST(SerializeDictionary, TheLaterDuplicateAnswersAndEditsKeepTheIndexRight) {
    engine::LoadContext context;
    // Key A occurs twice and C has no value, which the list format permits.
    const char* yaml = "m_DataList: [{Key: A, Value: 1}, {Key: B, Value: 2}, {Key: A, Value: 3}, {Key: C}]";
    auto stored =
        engine::ReadAs<QelSerializeDictionary<std::string, int>>(engine::Data::FromYaml(yaml, ""), context);
    stored.RemoveData("B");
    // Without the third argument an existing key keeps its value, so A stays 3; with true, C is
    // replaced by 9.
    stored.AddData("A", 8);
    stored.AddData("C", 9, true);
    stored.AddData("D", 4);
    EXPECT_THAT(stored.GetDictionary(), ElementsAre(Pair("A", 3), Pair("C", 9), Pair("D", 4)));
    EXPECT_EQ(stored.GetValue("B"), 0);

    // This removes the entry that answered, with 3. After ReflectionDictionary the earlier
    // duplicate answers with 1.
    stored.RemoveData("A");
    stored.ReflectionDictionary();
    EXPECT_EQ(stored.GetValue("A"), 1);
}

// Writes its letter when OnDestroy is called, so the journal shows the order of removal. The
// journal is held by reference and must outlive the node.
struct Twig : QelTreeNodeBase<Twig> {
    Twig(char letter, std::string& journal) : letter(letter), journal(journal) {}
    void OnDestroy() override { journal += letter; }
    char letter;
    std::string& journal;
};

TEST(Tree, RemovalGoesTopDownAndTheCursorNeverRunsOff) {
    std::string journal;
    Twig root('r', journal), a('a', journal), b('b', journal), leaf('l', journal);
    root.AddChildrenLast(&b);
    root.AddChildrenFirst(&a);
    a.AddChildrenLast(&leaf);
    // The leaf already hangs under a, and a node with a parent is not taken over.
    EXPECT_THROW(b.AddChildrenLast(&leaf), std::logic_error);
    {
        // This node dies while it is still a child of root. It must leave the tree by itself, or
        // the walk below would meet a dangling pointer. No 'x' reaches the journal, as destruction
        // alone doesn't call OnDestroy.
        Twig brief('x', journal);
        root.AddChildrenLast(&brief);
    }

    root.Reset();
    EXPECT_EQ(**root.Current(), &a);
    EXPECT_TRUE(root.MoveNext());
    // The second call runs only because the first returned false, so it checks that moving on from
    // the end is harmless.
    EXPECT_FALSE(root.MoveNext() || root.MoveNext());
    root.Remove();
    // A parent comes before its children, and a's whole branch before b.
    EXPECT_EQ(journal, "ralb");
    // SiblingCount includes the node itself, whereas Siblings leaves it out.
    EXPECT_TRUE(!leaf.Parent() && a.Siblings().empty() && a.SiblingCount() == 1);
}

class Sorters : public testing::Test {
protected:
    // Polls without a time limit, so a sorter that never ends hangs the test. The polling also
    // frees the sorter for its next request.
    template <class Sorter>
    auto Finish(Sorter& sorter) {
        while (!sorter.IsEnd()) std::this_thread::yield();
        return sorter.Result();
    }

    test::LogCapture m_Log;
};

TEST_F(Sorters, SortACopyAndRefuseASecondRequestUntilPolled) {
    ListAsyncSorter<std::string> sorter;
    EXPECT_TRUE(sorter.IsEnd() && !sorter.Result());
    std::vector<std::string> words{"b", "a", "C"};
    sorter.Request(words);
    // Changing the caller's list after the request must not reach the sort: the first result still
    // holds "b".
    words[0] = "z";
    EXPECT_ANY_THROW(sorter.Request(words));
    const auto first = Finish(sorter);
    sorter.Request(words, [](auto& a, auto& b) { return b.compare(a); });
    EXPECT_THAT(*Finish(sorter), ElementsAre("z", "a", "C"));
    // The earlier result stays intact after the sorter has been used again.
    EXPECT_THAT(*first, ElementsAre("C", "a", "b"));
}

TEST_F(Sorters, OrderTextsBySixteenBitUnits) {
    // A character above U+FFFF is a pair of units from D800 to DFFF, so it goes before U+E000.
    const std::vector<std::string> texts{
        "\uFFFF", "a\uE000", "\uE000", "\U0010FFFF", "a\U00010000", "\U00010000", "\uD7FF", "a", ""};
    ListAsyncSorter<std::string> sorter;
    sorter.Request(texts);
    // U+10000 is the pair D800 DC00 and so sorts below E000. Comparing the UTF-8 bytes would put
    // it after U+FFFF.
    EXPECT_THAT(*Finish(sorter), ElementsAre("", "a", "a\U00010000", "a\uE000", "\uD7FF", "\U00010000",
                                             "\U0010FFFF", "\uE000", "\uFFFF"));

    // Lead bytes without their tails, a lone continuation byte and a byte that UTF-8 never uses.
    // Their order is left open; they only have to survive.
    const std::vector<std::string> broken{"\xEF", "\xF0\x90", "\xFF", "\x80", "a\xEE", "a\xF4"};
    sorter.Request(broken);
    EXPECT_THAT(*Finish(sorter), UnorderedElementsAreArray(broken));
}

TEST_F(Sorters, LoseNothingToAComparisonThatThrowsLiesOrIsMissing) {
    std::vector<int> numbers(100);
    // Filling from the back gives 99 down to 0, so an untouched list can be told from a sorted
    // one.
    std::iota(numbers.rbegin(), numbers.rend(), 0);
    ArrayAsyncSorter<int> array;
    // Once the comparison throws, the result is the list in its requested order, not a half-sorted
    // one.
    array.Request(numbers, [](int a, int b) { return a == 50 ? throw std::runtime_error("no") : a - b; });
    EXPECT_EQ(*Finish(array), numbers);
    // Claims both a < b and b < a, so no order can be expected, only the same elements.
    array.Request(numbers, [](int, int) { return -1; });
    EXPECT_THAT(*Finish(array), UnorderedElementsAreArray(numbers));

    ArrayAsyncSorter<engine::Rect> unordered;
    unordered.Request(std::vector<engine::Rect>(2));
    Finish(unordered);
    // One message comes from the throwing comparison and one from the rectangles, requested
    // without a comparison; the contradictory comparison logs none.
    EXPECT_EQ(m_Log.Take("ArrayAsyncSorter ソートに失敗しました。 Exception : "), 2);

    DictionaryAsyncSorter<int, int> map;
    map.Request(OrderedMap<int, int>{{2, 0}, {1, 0}});
    EXPECT_THAT(*Finish(map), ElementsAre(Pair(2, 0), Pair(1, 0)));
    EXPECT_EQ(m_Log.Take("DictionaryAsyncSorter ソートに失敗しました。"), 1);
}

}  // namespace
