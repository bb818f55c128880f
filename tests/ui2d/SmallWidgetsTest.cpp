/*
 * Builds small widgets from YAML on a bare canvas, drives them by calls or touches, and reads back
 * their sprites, text, positions, pixels and log messages. SmallWidgets supplies the canvas and
 * helpers that build a row of digits and read it as a string. Lists adds a scrolling list of a
 * hundred entries and reads its items by row. Expected log messages are taken out of the log by
 * their exact text and counted. Several tests reuse one widget for a series of cases, so each case
 * also checks that nothing is left over from the one before.
 */
#include "app/GameArchive.h"
#include "engine/device/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "support/Pictures.h"
#include "support/Touches.h"
#include "support/framework/ApplicationTest.h"
#include "ui2d/controls/ButtonEx.h"
#include "ui2d/controls/LongPressButton.h"
#include "ui2d/controls/SliderEx.h"
#include "ui2d/list/ListViewController.h"
#include "ui2d/mesh/CropImage.h"
#include "ui2d/mesh/DynamicVertexImage.h"
#include "ui2d/numbers/CommonNumberScript.h"
#include "ui2d/numbers/NumberGroup.h"
#include "ui2d/text/CmnTextRubi2D.h"
#include "ui2d/text/LocalizationManager.h"
#include "ui2d/text/ShapedLabels.h"
#include "ui2d/text/TelopTextMgr.h"

namespace {

using namespace engine;
using test::IsColor;

class SmallWidgets : public test::ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        m_Canvas = test::MakeCanvas();
        // This background is (20, 26, 60), the colour the mesh test expects where nothing has been
        // drawn.
        Add(R"({rect: {anchor: stretch}, Graphic: {color: "#141A3C"}})");
    }

    Ref<SceneNode> Add(std::string_view yaml) { return Spawn(yaml, m_Canvas); }

    /// A row of positions "D0" (the rightmost) and so on, 64 apart.
    Ref<SceneNode> AddDigits(int count, const std::string& components) {
        std::string yaml = "rect: {size: [640, 88]}\n" + components + "\nchildren:\n";
        for (int i = 0; i < count; ++i) {
            yaml += fmt::format("  - {{name: D{}, rect: {{position: [{}, 0], size: [64, 88]}}, Image: }}\n",
                                i, -64 * i);
        }
        return Add(yaml);
    }

    static std::string Shown(const SceneNode& row) {
        const std::map<std::string, char> signs = {
            {"digit_dot", '-'}, {"digit_colon", '%'}, {"icon_lock", '?'}};
        std::string text;
        // The children start with the rightmost digit, so each glyph is put in front and the
        // string reads as on the screen.
        for (const auto& position : row.Children()) {
            const auto sprite = position->GetComponent<Image>()->GetSprite();
            // A hidden position reads '_' and its sprite is not touched. Signs are known by the
            // name of their sprite; a digit is the last character of its own, as in digit_7.
            const char glyph = !position->ActiveSelf()          ? '_'
                               : signs.contains(sprite->Name()) ? signs.at(sprite->Name())
                                                                : sprite->Name().back();
            text.insert(text.begin(), glyph);
        }
        return text;
    }

    Ref<SceneNode> m_Canvas;
};

TEST_F(SmallWidgets, CommonNumberShowsExactDigitsAndAlignsWithoutDrifting) {
    using enum CommonNumberScript::LayoutType;
    std::string sprites;
    // The list ends in a comma, which YAML allows in a flow sequence.
    for (int i = 0; i < 10; ++i) sprites += fmt::format("UI/digit_{}.png, ", i);
    const auto row =
        AddDigits(9,
                  "CommonNumberScript: {m_Num: [D0, D1, D2, D3, D4, D5, D6, D7, D8], m_FontSize: 65, "
                  "m_MinusImage: UI/digit_dot.png, m_ParcentImage: UI/digit_colon.png, "
                  "m_NumImages: [" +
                      sprites + "]}");
    // The row moves by its hidden positions: -12 hides 6 of 9 and moves 6 * 65 to the left, while
    // centring moves 32, half of 65 in whole numbers, for each. Filling with zeros drops the minus
    // sign. INT_MIN keeps the last nine digits of 2147483648, and 16777217 is the first whole
    // number a float cannot hold.
    const std::tuple<int, CommonNumberScript::LayoutType, bool, bool, const char*, float> cases[] = {
        {-12, _LEFT, false, false, "______-12", -6 * 65},
        {7, _CENTER, false, true, "_______7%", -7 * 32},
        {0, _RIGHT, false, false, "________0", 0},
        {-5, _LEFT, true, false, "000000005", 0},
        {INT_MIN, _RIGHT, false, false, "147483648", 0},
        {16'777'217, _CENTER, false, false, "_16777217", -32},
    };
    for (const auto& [number, layout, fill, percent, shown, x] : cases) {
        row->GetComponent<CommonNumberScript>()->SetNumber(number, layout, fill, percent);
        EXPECT_EQ(Shown(*row), shown);
        // The cases share one row, so the offset must be counted from its first place. Added to
        // the last one, the second case would end at -614 instead of -224.
        EXPECT_EQ(row->LocalPosition().x, x) << shown;
    }
    test::Shot("widgets-number");
}

TEST_F(SmallWidgets, AnImageNumberShowsAgainThePositionsThatALongerNumberNeeds) {
    std::string sprites;
    for (int i = 0; i < 10; ++i) sprites += fmt::format("UI/digit_{}.png, ", i);
    const auto row = AddDigits(
        5, "UIImageNumber: {m_DigitImages: [D0, D1, D2, D3, D4], m_NumberSprites: [" + sprites + "]}");
    // Each case needs positions that an earlier one has hidden. A number too long for the row
    // keeps its low digits, so 123456 reads 23456, and a filled -7 shows no sign.
    const std::tuple<int, bool, const char*> cases[] = {
        {5, false, "____5"},    {42, false, "___42"},     {-7, true, "00007"},
        {1234, false, "_1234"}, {123456, false, "23456"},
    };
    for (const auto& [number, fillZero, shown] : cases) {
        row->GetComponent<UIImageNumber>()->Set(number, fillZero);
        EXPECT_EQ(Shown(*row), shown);
    }
    test::Shot("widgets-image-number");
}

TEST_F(SmallWidgets, NumberGroupFillsAFractionAndPlacesItsSigns) {
    const auto row = AddDigits(5, R"(HorizontalLayoutGroup: {spacing: 2, reverse: true}
NumberGroup:
  m_ImageSize: [64, 88]
  m_DigitImageList: [{m_Image: D0}, {m_Image: D1}, {m_Image: D2}, {m_Image: D3}, {m_Image: D4}])");
    const auto group = row->GetComponent<NumberGroup>();
    // No glyphs are set yet, which has to be reported once in the log and must not stop the call.
    group->SetNumber(1);
    EXPECT_EQ(m_Log.Take("数字のテクスチャが設定されていません"), 1);

    std::string glyphs =
        "m_minus: UI/digit_dot.png\nm_percent: UI/digit_colon.png\nm_question: UI/icon_lock.png\n";
    for (int i = 0; i < 10; ++i) glyphs += fmt::format("m_{0}: UI/digit_{0}.png\n", i);
    LoadContext context;
    group->SetTexture(ReadAs<std::shared_ptr<NumberTexture2Ds>>(Data::FromYaml(glyphs, ""), context));
    // Two decimals ask for at least three digits, so -5 becomes -005. INT64_MIN ends in 75808,
    // which fills the row and leaves no room for its sign. With the question flag, -42 shows three
    // question marks before the percent sign and no digit.
    const std::tuple<int64_t, int, bool, bool, const char*> cases[] = {
        {-5, 0, false, false, "___-5"}, {-5, 2, false, false, "_-005"}, {INT64_MIN, 0, false, false, "75808"},
        {-42, 0, true, true, "_???%"},  {50, 0, false, true, "__50%"},
    };
    for (const auto& [number, decimal, question, percent, shown] : cases) {
        group->SetNumber(number, decimal, question, percent);
        EXPECT_EQ(Shown(*row), shown);
    }
    group->SetAlign(Alignment::Right);
    // The row now reads 50 without the percent sign of the last case.
    EXPECT_EQ(Shown(*row), "___50");
    // Five images of 64 with four gaps of 2 make 328, in place of the 640 the row was built with.
    EXPECT_EQ(row->GetRect()->Size().x, 5 * 66 - 2);
    Step();
    test::Shot("widgets-number-group");
}

TEST_F(SmallWidgets, ButtonExHoldsItsSelectedStateAndADragOffIsNoClick) {
    const auto node = Add(R"(
        rect: {}
        RectRayCastTarget:
        Animator: {states: {Normal: {}, Pressed: {}, Selected: {length: 0.2}}}
        ButtonEx: {transition: Animation, m_DelaySec: 1})");
    const auto button = node->GetComponent<ButtonEx>();
    int clicks = 0;
    // The click counts only if IsClicked already holds while the handler runs.
    button->onClick.Add([&] { clicks += button->IsClicked(); });
    Step();
    // The press lands on the button and the release beside it, so the button returns to Normal
    // without a click.
    test::Drag({640, 360}, {900, 360});
    EXPECT_TRUE(node->GetComponent<Animator>()->CurrentState().IsName("Normal"));
    EXPECT_EQ(clicks, 0);

    test::Tap(*node);
    StepSeconds(0.25f);
    // The Selected animation lasts 0.2 seconds. At 0.25 the button still counts as selected
    // although the click itself is over, and at 0.5 it no longer does.
    EXPECT_TRUE(button->IsSelected() && !button->IsClicked());
    StepSeconds(0.25f);
    EXPECT_FALSE(button->IsSelected());

    // With its animator gone the button must still click: one click from the tap above, a second
    // from this one.
    node->GetComponent<Animator>()->DestroyNow();
    test::Tap(*node);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SmallWidgets, AHeldButtonRepeatsAndAGroupButtonTintsAllItsImages) {
    const auto node = Add(R"(
        rect: {}
        Image:
        GroupButton: {m_Images: [Badge], colors: {pressed: "#FF0000"}}
        LongPressButton: {_invokeInterval: 0.25}
        children: [{name: Badge, rect: {size: 10}, Image: }])");
    int fired = 0;
    node->GetComponent<LongPressButton>()->_event.Add([&] { ++fired; });
    // A short tap fires once, without waiting for the interval.
    test::Tap(*node);
    EXPECT_EQ(fired, 1);

    InputFeed::FingerDown(0, {640, 360});
    StepSeconds(1.0f);
    // Badge is a child and not the button's own image, so its red shows that the group passes the
    // pressed colour on. The extra parentheses keep the macro from splitting the braces at their
    // commas.
    EXPECT_EQ(node->Child(0)->GetComponent<Image>()->Tint(), (Color{1, 0, 0, 1}));
    InputFeed::FingerUp(0);
    StepSeconds(1.0f);
    // One second of holding at an interval of 0.25 adds three, and the second after the release
    // adds nothing.
    EXPECT_EQ(fired, 1 + 3);
}

TEST_F(SmallWidgets, ASliderAndItsFieldFollowEachOther) {
    const auto node = Add(R"(
        rect: {}
        SliderEx: {m_Slider: Slider, m_ValueInputField: Field, m_ChangeValue: 0.5}
        children:
          - {name: Slider, instance: Common/Slider, Slider: {maxValue: 10, value: 2.7}}
          - {name: Field, instance: Common/InputField})");
    const auto slider = node->GetComponent<SliderEx>();
    const auto field = node->GetComponentInChildren<InputField>();
    EXPECT_EQ(field->GetText(), "2.70");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // 2.7 + 0.5 gives 3.2, which an integer field shows as 3.
    slider->OnUpButton();
    EXPECT_EQ(field->GetText(), "3");
    // 8.5 is taken over even though the field shows whole numbers. The word and the "nan" that
    // follow must leave the slider where it is.
    for (const char* typed : {"8.5", "many", "nan"}) field->onEndEdit.Invoke(typed);
    EXPECT_EQ(slider->value(), 8.5f);
}

TEST_F(SmallWidgets, ADropdownOpensAtItsSelection) {
    const auto dropdown = Add("{instance: Common/Dropdown, set: {Template/DropdownScrollBarAdjuster: {}}}")
                              ->GetComponent<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>(30, "Option"));
    dropdown->SetValue(12);
    test::Tap(*dropdown->Node());
    Step(3);
    // Items are 64 high, so the list opens scrolled by 12 * 64 = 768, with the selected entry at
    // the top.
    EXPECT_NEAR(dropdown->Node()->Find("List/Viewport/Content")->GetRect()->AnchoredPosition().y, 12 * 64,
                0.5f);
}

TEST_F(SmallWidgets, AnInactiveShapedLabelTakesItsShapeButNoText) {
    const auto node = Add(R"(
        rect: {}
        RubyLabel:
        ShapeRubyRichTextLabel: {m_RubyRichTextLabel: .}
        UISpAttackNameLabel: {m_SpAttack: ., m_Mark: Mark}
        children: [{name: Mark, active: false}])");
    const auto label = node->GetComponent<RubyLabel>();
    node->GetComponent<UISpAttackNameLabel>()->SetText("Nova", true);
    // Mark starts inactive and is switched on by the second argument of SetText.
    EXPECT_TRUE(node->Child(0)->ActiveSelf());

    node->SetActive(false);
    node->GetComponent<ShapeRubyRichTextLabel>()->SetText("Late", true, 10, 20, 75, 0, 0, 0);
    // The label is inactive by now: the shape settings are applied, but the old text stays.
    EXPECT_EQ(label->GetText(), "Nova");
    // The call asked for 75, yet the label holds 50, and the log names the value that was asked
    // for.
    EXPECT_EQ(ShapeRubyRichTextLabel::TextParam(label.Get(), "").m_WidthAdjust, 50);
    EXPECT_EQ(m_Log.Take("設定値：75") + m_Log.Take("StackOverFlow"), 2);
}

TEST_F(SmallWidgets, ReadingsStandOverTheirBasesAndABrokenOneShowsNothingStale) {
    using enum TextRubiManager::HALIGMENT;
    const auto window = Add("instance: Common/RubiText")->GetComponent<CmnTextRubi2D>();
    TextRubiManager rubi;
    const auto layOut = [&](const std::string& text) {
        rubi.SetRubiTextSetting(*window, text, LEFT, TextRubiManager::VALIGMENT::TOP);
        return window->MainLabel()->GetText();
    };
    std::string filler;
    for (int i = 0; i < 27; ++i) filler += "あ";

    window->In();
    // A bar outside the braces is ordinary text, and <br> becomes a line break.
    EXPECT_EQ(layOut("|<b>{R星空|ほしぞら}</b><br>" + filler + "{R騎士|きし}"),
              "|<b>星空</b>\n" + filler + "騎士");
    // The reading has four kana, each 32 wide.
    EXPECT_EQ(rubi.GetRubiInfo(0).m_DstWidth, 4 * 32);
    // A line holds 25 glyphs, so two of the 27 fillers wrap onto the third line. The second base
    // starts behind them, at 2 * 32, two line heights of 56 down.
    EXPECT_EQ(rubi.GetRubiInfo(1).m_Pos, Vector2(2 * 32, -2 * 56));
    // The label is centred over its base: the base starts at 64 and is 64 wide, so its middle is
    // 96, counted from the window's left edge at -400.
    EXPECT_EQ(window->RubiLabel(1)->Node()->LocalPosition().x, 3 * 32 - 400);
    test::Shot("widgets-rubi");

    // The second reading is never closed. Its base still shows, and its label, which held a
    // reading from the text before, must be switched off.
    EXPECT_EQ(layOut("{R星|ほし}と{R月"), "星と月");
    EXPECT_TRUE(window->RubiLabel(0)->Enabled() && !window->RubiLabel(1)->Enabled());
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += "{Ra|b}";
    EXPECT_EQ(layOut(nine), "aaaaaaaaa");

    rubi.SetTextRubi("<size=48>{Ra|b}</size>{Rc|d}", true);
    // A base of size 48 is 16 taller than the usual 32, so its reading stands 16 higher.
    EXPECT_EQ(rubi.GetRubiInfo(0).m_Pos.y - rubi.GetRubiInfo(1).m_Pos.y, 48 - 32);
}

TEST_F(SmallWidgets, TheTickerMovesEachFrameAndComesRoundAgain) {
    const auto ticker = TelopTextMgr::I();
    ticker->SetEnableTelopText(true);
    Step();
    ticker->SetTelopText("あたらしいカード登場");
    const SceneNode& caption = *ticker->Node()->Search("Caption");
    Step(200);
    test::Shot("widgets-ticker");
    Step(300);
    // The 500th step since the text was set leaves the caption at -200 exactly, and the next one
    // brings it back to 1750. A change of its speed or starting place breaks both numbers.
    EXPECT_EQ(caption.Position().x, -200);
    Step();
    EXPECT_EQ(caption.Position().x, 1750);
}

TEST_F(SmallWidgets, LocalisationFillsLabelsAndReportsWhatItCannot) {
    // CANCEL points at this node, which has a Text to fill. OK points at an Image without one, so
    // it can only be logged.
    const auto node = Add(R"(
        rect: {}
        Text:
        LocalizationReplace: {m_List: [{Key: CANCEL, Obj: .}, {Key: OK, Obj: Picture}]}
        children: [{name: Picture, rect: {}, Image: }])");
    node->GetComponent<LocalizationReplace>()->Replace();
    EXPECT_EQ(node->GetComponent<Text>()->GetText(), "Cancel");
    // An unknown key yields no text and one log message.
    EXPECT_FALSE(GameArchive::I()->LocalizationMgr()->GetText("PANEL"));
    EXPECT_EQ(m_Log.Take("有効なオブジェクトではありません。key = OK"), 1);
    EXPECT_EQ(m_Log.Take("LocalizationManager.GetText() 翻訳キーが見つかりませんでした。key = PANEL"), 1);
}

TEST_F(SmallWidgets, MeshImagesTurnTheirCopiesAndACropImageWaitsForDraw) {
    // The four shapes stand 300 apart, so none covers a point that is sampled for another.
    const auto half = Add("{rect: {position: [-450, 0], size: 200}, HalfImage: {sprite: UI/digit_7.png}}");
    const auto quad = Add("{rect: {position: [-150, 0], size: 200}, QuadImage: {sprite: UI/digit_7.png}}");
    const auto corner = [](SceneNode& node, int index) {
        const UiVertex& vertex = node.GetComponent<Graphic>()->Mesh().Vertex(index);
        // Position and texture coordinate share one vector, so one comparison shows whether a
        // corner has been turned together with its picture.
        return Vector4(Vector2(vertex.position), vertex.uv);
    };
    EXPECT_EQ(corner(*half, 5), Vector4(-100, 100, 1, 0));
    EXPECT_EQ(corner(*quad, 5), Vector4(0, -100, 1, 0));
    EXPECT_EQ(corner(*quad, 15), Vector4(-100, 0, 0, 1));

    const auto dynamic =
        Add("{rect: {position: [450, 0]}, DynamicVertexImage: }")->GetComponent<DynamicVertexImage>();
    const auto crop = Add("{rect: {position: [150, 0]}, CropImage: }")->GetComponent<CropImage>();
    // 640 + 450 = 1090 is the middle of the dynamic image, which draws nothing before it has
    // vertices.
    EXPECT_THAT(Screen::Capture().At(1090, 360), IsColor({20, 26, 60}));
    const UiVertex kite[] = {{{0, -100, 0}}, {{80, 0, 0}}, {{0, 100, 0}}, {{-80, 0, 0}}};
    dynamic->SetVertex(kite);
    crop->SetXY({-80, -80, 160, 160});
    crop->SetColor(Color32{255, 90, 60});
    // Place and colour are set, but the crop image at 640 + 150 = 790 stays unseen until Draw is
    // called.
    EXPECT_THAT(Screen::Capture().At(790, 360), IsColor({20, 26, 60}));
    crop->Draw();
    const Bitmap picture = test::Shot("widgets-meshes");
    EXPECT_THAT(picture.At(790, 360), IsColor({255, 90, 60}));
    // The kite's vertices give positions only, and it comes out white.
    EXPECT_THAT(picture.At(1090, 360), IsColor({255, 255, 255}));
}

// The template needs a type with a plain name, under which it is registered and found in the YAML
// of Build.
class NumberList : public ListViewController<int> {};

class Lists : public SmallWidgets {
protected:
    void Build(bool withTabs) {
        // Registration has to come before Add, which looks the component up by name. The tab
        // object is either the node itself (".") or YAML's null ("~").
        RegisterTypes<NumberList>();
        const auto view = Add(fmt::format(R"(
            instance: Common/ScrollView
            NumberList: {{m_ContentObject: $Content, m_ScrollRectObject: ., m_NodeObject: Row, m_NodeNumInPage: 10,
                          m_TabObject: {}}}
            children: [{{name: Row, active: false, rect: {{anchor: top, size: [300, 50]}}, Text: }}])",
                                          withTabs ? "." : "~"));
        m_List = view->GetComponent<NumberList>();
        m_Content = view->Search("Content")->GetRect();
        const auto fill = [](int, const std::shared_ptr<int>& entry, SceneNode& item) {
            item.GetComponent<Text>()->SetText(std::to_string(*entry));
        };
        // The delegates are in place before Init hands over the entries. Filling an item is left
        // to the two update callbacks, and the first one does nothing.
        m_List->SetInitDelegate([](int, auto&, SceneNode&) {});
        m_List->SetUpdateDelegate(fill);
        m_List->SetUpdateAction(fill);
        for (int i = 0; i < 100; ++i) m_Entries.push_back(std::make_shared<int>(i));
        m_List->Init(m_Entries);
    }

    /// The text of each shown item, by its row.
    std::map<int, int> ScrollTo(float y) {
        m_Content->SetAnchoredPosition({0, y});
        Step();
        std::map<int, int> rows;
        for (const auto& label : m_Content->Node()->GetComponentsInChildren<Text>()) {
            // Rows are 50 high and lie downwards, hence the minus; the cast drops any part of a
            // row. Two items on one row would share a key, so the size of the map also reveals
            // duplicates.
            rows[static_cast<int>(-label->GetRect().AnchoredPosition().y / 50)] = std::stoi(label->GetText());
        }
        return rows;
    }

    Ref<NumberList> m_List;
    Ref<RectTransform> m_Content;
    std::vector<std::shared_ptr<int>> m_Entries;
};

TEST_F(Lists, TenItemsServeAHundredEntries) {
    Build(false);
    // The order counts, because the first row depends on the direction. Scrolling down keeps one
    // row above the top: 120 / 50 is row 2, so the first is 1. Scrolling back does not: 2010 / 50
    // gives 40. From row 92 only 8 of the 100 entries are left.
    for (const auto& [y, first, count] :
         {std::tuple{120, 1, 10}, {40, 0, 10}, {4690, 92, 8}, {2010, 40, 10}, {1990, 39, 10}}) {
        const std::map<int, int> rows = ScrollTo(y);
        EXPECT_EQ(rows.begin()->first, first) << y;
        EXPECT_EQ(std::ssize(rows), count) << y;
        // Items are reused for other rows, so each must show the entry of the row it now stands
        // on.
        for (const auto& [row, shown] : rows) EXPECT_EQ(shown, row);
    }
    test::Shot("widgets-list");

    // The same entries count as no change and keep the scroll position. A shorter list is a change
    // and goes back to the top.
    EXPECT_FALSE(m_List->UpdateList(m_Entries));
    Step();
    EXPECT_EQ(m_Content->AnchoredPosition().y, 1990);
    EXPECT_TRUE(m_List->UpdateList(std::span(m_Entries).first(50)));
    Step();
    EXPECT_EQ(m_Content->AnchoredPosition().y, 0);
    m_List->SetListVisible(false);
    EXPECT_TRUE(ScrollTo(0).empty());
    // This list was built without a tab object. The sum is 0 when AddTab returns -1 and the
    // message is logged once.
    EXPECT_EQ(m_List->AddTab({}, 0) + m_Log.Take("m_TabがNULLです。"), 0);
}

TEST_F(Lists, ATabFiltersAndComesBackToWhereItWasLeft) {
    Build(true);
    const auto isMultiple = [](const std::shared_ptr<int>& entry, int ext) { return *entry % ext == 0; };
    const int twos = m_List->AddTab(isMultiple, 2);
    const int fives = m_List->AddTab(isMultiple, 5);
    m_List->SelectTab(twos, false);
    // Row 20 of the even entries is 40. If the row is missing, the map's index operator yields 0
    // and the check fails.
    EXPECT_EQ(ScrollTo(1000)[20], 40);

    m_List->SelectTab(fives, false);
    // A tab that has not been shown before starts at the top and does not inherit the other tab's
    // 1000.
    EXPECT_EQ(m_Content->AnchoredPosition().y, 0);
    EXPECT_EQ(ScrollTo(0)[3], 15);
    m_List->SelectTab(twos, false);
    EXPECT_NEAR(m_Content->AnchoredPosition().y, 1000, 0.01f);
    // An id that was never handed out is reported in the log together with its number.
    m_List->SelectTab(7, false);
    EXPECT_EQ(m_Log.Take("選択したタブが登録されていません  id:7"), 1);
}

}  // namespace
