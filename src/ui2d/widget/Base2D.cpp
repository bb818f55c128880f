// Jobs, showing and hiding, and the children. The animator, the pictures and placement have files of their
// own.
#include "ui2d/widget/Base2D.h"

#include "core/time/QelTimer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui2d/widget/NamedComponents.h"

using namespace engine;

namespace {

// Skips null entries, and leaves alone graphics that already have the wanted state.
template <class T>
void EnableAll(const Base2D::Refs<T>& graphics, bool enabled) {
    for (T* graphic : graphics) {
        if (graphic && graphic->Enabled() != enabled) graphic->SetEnabled(enabled);
    }
}

template <class T>
Ref<T> FindImage(const Base2D& widget, const Base2D::Refs<T>& images, std::string_view name) {
    Ref<T> image = FirstNamed(images, name);
    if (!image) Log::Error("Imageが見つかりませんでした。 Image :{0}  ({1}) ", name, widget.TypeName());
    return image;
}

template <class T>
Ref<T> FindLabel(const Base2D& widget, const Base2D::Refs<T>& labels, std::string_view kind,
                 std::string_view name) {
    Ref<T> label = FirstNamed(labels, name);
    if (!label) Log::Error("{0}が見つかりませんでした。 {0}:{1} ({2})", kind, name, widget.TypeName());
    return label;
}

}  // namespace

// Constant initialisation makes these usable from other static initialisers, whatever the order in
// which files are initialised.
constinit const Base2D::JobFunc Base2D::m_Job_Idle{"Idle", &Base2D::Job_Idle};
constinit const Base2D::JobFunc Base2D::m_Job_In{"In", &Base2D::Job_In};
constinit const Base2D::JobFunc Base2D::m_Job_Loop{"Loop", &Base2D::Job_Loop};
constinit const Base2D::JobFunc Base2D::m_Job_Out{"Out", &Base2D::Job_Out};
constinit const Base2D::JobFunc Base2D::m_Job_End{"End", &Base2D::Job_End};

void Base2D::Reflect(Type<Base2D>& type) {
    type.Field("m_ParentRectTransform", &Base2D::m_ParentRectTransform);
    type.Field("m_IsLocal", &Base2D::m_IsLocal);
    type.Method("In", &Base2D::In);
    type.Method("Out", &Base2D::Out);
}

// Life

void Base2D::OnWake() {
    QelProxyAgent::OnWake();
    // Comes before the rest because the button loop below reads these caches. It also hides the
    // widget.
    BuildCaches();
    m_JobFunc = m_Job_Idle;
    m_IsLoadEnd = false;
    if (m_ParentRectTransform) {
        Node()->SetParent(m_ParentRectTransform->Node(), m_IsLocal ? Keep::World : Keep::Local);
    }
    // Buttons are locked whenever the widget moves, which is not to show.
    for (Button* button : m_cache_Buttons) {
        ColorBlock colors = button->Colors();
        colors.disabled = colors.normal;
        button->SetColors(colors);
    }
}

void Base2D::BuildCaches() {
    // A second run would append every child to the lists again, so it is refused.
    if (m_IsEndAwakeCache) return Log::Error("複数回使用することは想定していない! ({0})", TypeName());
    m_cache_Graphics = Node()->GetComponentsInChildren<Graphic>(Inactive::Include);
    // The tests are independent, not exclusive: a ruby label is also a rich text label and lands
    // in both lists.
    for (const Ref<Graphic>& graphic : m_cache_Graphics) {
        if (const auto image = graphic.As<Image>()) m_cache_childImages.push_back(image);
        if (const auto image = graphic.As<RawImage>()) m_cache_childRawImages.push_back(image);
        if (const auto text = graphic.As<Text>()) m_cache_Text.push_back(text);
        if (const auto label = graphic.As<RichTextLabel>()) m_cache_RichText.push_back(label);
        if (const auto label = graphic.As<RubyLabel>()) m_cache_RubyRichText.push_back(label);
    }
    for (RubyLabel* label : m_cache_RubyRichText) label->SetVerticesDirty();
    m_cache_Buttons = Node()->GetComponentsInChildren<Button>(Inactive::Include);
    m_cache_Animator = GetComponent<Animator>();
    // Must be set before the SetVisible below, which refuses to work while it is false.
    m_IsEndAwakeCache = true;
    SetVisible(false);
}

void Base2D::Prepare() {
    // The flag is raised before the call, so a Prepare reached from within InitOriginal does
    // nothing instead of recursing.
    if (!std::exchange(m_InitializeOnce, true)) InitOriginal();
}

void Base2D::OnDestroy() {
    ReleaseTex();
    QelProxyAgent::OnDestroy();
}

// Jobs

void Base2D::ProxyUpdate() {
    FollowAnimeSpeed();
    if (!m_EnableUpdateFunc) return;
    // The timer is cleared here and not in ChangeJob, because a job chosen inside a method would
    // otherwise start with the delta added at the end of this step. At 0.02 seconds a frame, a new
    // job sees 0, 0.02, 0.04.
    if (std::exchange(m_IsChangeJob, false)) m_JobDeltaTimer = 0.0f;
    (this->*m_JobFunc.m_Method)();
    // Looks at the job as it stands after the run. Job_Out sets its end mark but has already
    // chosen End, so the stepping goes on and End gets its turn.
    if ((m_IsInEnd && m_JobFunc == m_Job_In) || (m_IsOutEnd && m_JobFunc == m_Job_Out)) {
        m_EnableUpdateFunc = false;
    }
    m_JobDeltaTimer += QelEngineBase::QelTimer::GetDeltaTime();
}

// Also restarts the stepping, which Idle and Loop switch off. The method itself is not called
// here, so a job may choose its successor and still finish its own body.
void Base2D::ChangeJob(JobFunc changeFunc) {
    m_JobFunc = changeFunc;
    m_EnableUpdateFunc = true;
    m_IsChangeJob = true;
}

void Base2D::Load() {
    if (m_IsLoadEnd) Log::Warning("多重ロードの可能性があります。意図した使い方か確認してください");
    m_IsLoadEnd = false;
    // The loads must be started before the waiting job first asks whether they have ended.
    LoadOriginal();
    ChangeJob({"LoadWait", &Base2D::Job_LoadWait});
}

// Polls once a step. Job_LoadEnd runs in the step after the loads have ended, so m_IsLoadEnd rises
// one step later than IsLoadEndTex.
void Base2D::Job_LoadWait() {
    if (IsLoadEndTex()) ChangeJob({"LoadEnd", &Base2D::Job_LoadEnd});
}

void Base2D::Job_LoadEnd() {
    m_IsLoadEnd = true;
    ChangeJob(m_Job_Idle);
}

void Base2D::Job_Loop() {
    SetButtonInteractable(true);
    // Loop has nothing to repeat, so it runs once and JobTimer stands still until another job is
    // chosen. The widget still counts as showing.
    m_EnableUpdateFunc = false;
}

void Base2D::Job_Out() {
    ChangeJob(m_Job_End);
    m_IsOutEnd = true;
}

void Base2D::Job_End() {
    SetVisible(false);
    ChangeJob(m_Job_Idle);
}

// Showing and hiding

void Base2D::In2D(Base2D* widget, bool /*isLog*/) {
    // A widget in Out or End counts as not showing, so it is brought in again without waiting for
    // it to go idle.
    if (widget && !widget->IsProd()) widget->In();
}

void Base2D::Out2D(Base2D* widget, bool /*isLog*/) {
    if (widget && widget->IsProd()) widget->Out();
}

void Base2D::SetVisible(Base2D* widget, bool isVisible) {
    if (widget) widget->SetVisible(isVisible);
}

void Base2D::In() {
    // Comes first because it enables the animator that InOriginal may play on. It unlocks the
    // buttons as well, so they are locked again right after it.
    SetVisible(true);
    SetButtonInteractable(false);
    m_IsInStart = false;
    m_IsInEnd = false;
    InOriginal();
}

void Base2D::Out() {
    // The marks are cleared before OutOriginal chooses the job: an end mark left from the last
    // time would stop an Out job after its first run.
    m_IsOutStart = false;
    m_IsOutEnd = false;
    SetButtonInteractable(false);
    OutOriginal();
}

Routine Base2D::DelayIn(float delay) {
    co_yield WaitSeconds(delay);
    In();
}

Routine Base2D::LoadEndTexIn() {
    while (!IsLoadEndTex()) co_yield NextFrame{};
    In();
}

bool Base2D::IsProd() const {
    return m_JobFunc != m_Job_Idle && m_JobFunc != m_Job_Out && m_JobFunc != m_Job_End;
}

void Base2D::SetVisible(bool isVisible, std::string_view childName) {
    // Before waking, the lists are empty and the call would have no effect, so it is reported as
    // an error.
    if (!m_IsEndAwakeCache) {
        return Log::Error(
            "ぬるぽ　Base2D SetVisible m_cache_childImages  たぶんアクティブが切られているのに制御した ({0})",
            TypeName());
    }
    if (childName.empty()) {
        EnableAll(m_cache_Graphics, isVisible);
        UnlockAll(m_cache_Buttons, isVisible);
        SetAnimatorEnabled(isVisible);
        return;
    }
    // With a name, the animator is left as it is, and ruby labels are switched through
    // ObjectRichTexts, which contains them.
    const PARAM_UI& named = LookupParamUI(childName);
    EnableAll(named.ObjectImages, isVisible);
    EnableAll(named.ObjectRawImages, isVisible);
    EnableAll(named.ObjectTexts, isVisible);
    EnableAll(named.ObjectRichTexts, isVisible);
    UnlockAll(named.ObjectButtons, isVisible);
}

void Base2D::SetButtonInteractable(bool isVisible, std::string_view childName) {
    if (childName.empty()) return UnlockAll(m_cache_Buttons, isVisible);
    UnlockAll({FirstNamed(m_cache_Buttons, childName)}, isVisible);
}

// Children

Ref<Image> Base2D::GetImageInChildren(std::string_view imageName) const {
    return FindImage(*this, m_cache_childImages, imageName);
}

Ref<RawImage> Base2D::GetRawImageInChildren(std::string_view imageName) const {
    return FindImage(*this, m_cache_childRawImages, imageName);
}

Ref<Text> Base2D::GetTextInChildren(std::string_view textName) const {
    return FindLabel(*this, m_cache_Text, "Text", textName);
}

Ref<RichTextLabel> Base2D::GetRichTextInChildren(std::string_view textName) const {
    return FindLabel(*this, m_cache_RichText, "RichText", textName);
}

Ref<RubyLabel> Base2D::GetRubyRichTextInChildren(std::string_view textName) const {
    return FindLabel(*this, m_cache_RubyRichText, "RubyRichText", textName);
}

// Collects the parts of a name at its first lookup and keeps them, even if nothing was found.
// Elements of a std::map stay in place, so a returned reference survives later lookups.
const Base2D::PARAM_UI& Base2D::LookupParamUI(std::string_view name) {
    if (const auto kept = m_ParamUI.find(name); kept != m_ParamUI.end()) return kept->second;
    PARAM_UI named{AllNamed(m_cache_childImages, name), AllNamed(m_cache_childRawImages, name),
                   AllNamed(m_cache_Text, name), AllNamed(m_cache_RichText, name),
                   AllNamed(m_cache_Buttons, name)};
    // Moves ruby labels behind the plain ones and keeps the order within both: ruby A, plain B,
    // plain C become B, C, A.
    std::stable_partition(named.ObjectRichTexts.begin(), named.ObjectRichTexts.end(),
                          [](const Ref<RichTextLabel>& label) { return !label.As<RubyLabel>(); });
    return m_ParamUI.emplace(name, std::move(named)).first->second;
}

void Base2D::AddImageGroup(std::string_view key, std::string_view groupObjName) {
    if (key.empty())
        return Log::Error("AddImageGroup key の値がnullまたは空白になっています。 ({0})", TypeName());
    if (groupObjName.empty()) {
        return Log::Error("AddImageGroup groupObjName の値がnullまたは空白になっています。 ({0})",
                          TypeName());
    }
    const Ref<SceneNode> group = Node()->Find(groupObjName);
    if (!group) {
        return Log::Error("指定したNameが見つからなかった。 groupObjName:{0} ({1})", groupObjName,
                          TypeName());
    }
    // emplace does not replace an entry, so for a key already in use the first group stays and the
    // new one is dropped with an error.
    if (!m_cache_ImageGroupList.emplace(key, group->GetComponentsInChildren<Image>()).second) {
        Log::Error("使用済みキー 重複しています。key:{0} groupObjName:{1} ({2})", key, groupObjName,
                   TypeName());
    }
}

void Base2D::SetVisibleImageGroup(std::string_view key, bool isVisible) {
    const auto group = m_cache_ImageGroupList.find(key);
    if (group == m_cache_ImageGroupList.end()) return Log::Error("未登録キー key:{0} ({1})", key, TypeName());
    // Switches the images themselves, not their nodes, so other components in the group are left
    // alone.
    EnableAll(group->second, isVisible);
}
