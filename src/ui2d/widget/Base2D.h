#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>

#include "content/ASSET_PATH.h"
#include "core/agent/QelProxyAgent.h"

namespace engine {
class Animator;
struct AnimationEvent;
class Button;
class Graphic;
class Image;
class RawImage;
class RichTextLabel;
class RubyLabel;
class Sprite;
class Text;
}  // namespace engine

namespace QelEngineBase {
class QelCanvasHelper;
class QelSpriteInstance;
}  // namespace QelEngineBase

/// The base of every animated 2D widget. It runs one job a frame:
///
///     Idle -In()-> In -> Loop -Out()-> Out -> End -> Idle
///
/// Waking hides every graphic on and below its node, and its buttons work only in Loop. See docs/screens.md.
class Base2D : public QelEngineBase::QelProxyAgent {
public:
    template <class T>
    using Refs = std::vector<engine::Ref<T>>;

    /// A job: a method of the widget, known by its name. A subclass's own is
    /// `ChangeJob({"View", &Gauge::Job_View})`.
    class JobFunc {
    public:
        template <class Widget>
        constexpr JobFunc(std::string_view name, void (Widget::*method)())
            : m_Name(name), m_Method(static_cast<void (Base2D::*)()>(method)) {}

        std::string_view Name() const { return m_Name; }
        bool operator==(const JobFunc& other) const { return m_Name == other.m_Name; }

    private:
        friend class Base2D;

        std::string_view m_Name;
        void (Base2D::*m_Method)();
    };

    struct SPRITE_INST {
        std::shared_ptr<QelEngineBase::QelSpriteInstance> Inst;
        bool bDontReleaseTexture = false;  ///< Another owner disposes of the handle.
    };

    /// What the nodes of one name carry.
    struct PARAM_UI {
        Refs<engine::Image> ObjectImages;
        Refs<engine::RawImage> ObjectRawImages;
        Refs<engine::Text> ObjectTexts;
        Refs<engine::RichTextLabel> ObjectRichTexts;  ///< Ruby labels come last.
        Refs<engine::Button> ObjectButtons;
    };

    enum class WARMUP_JOBNO { WARMUP, END, NONE };

    static constexpr int ERR_TEX = -1;
    static constexpr float MAX_ANIME_SPEED = 10.0f;
    static constexpr int DEFAULT_LAYER = 0;
    /// Aliases a widget usually registers; the table grows past it.
    static constexpr int ANIMATOR_STATE_LIST_CAPACTIY = 20;

    /// Each runs the most derived method of its name.
    static const JobFunc m_Job_Idle, m_Job_In, m_Job_Loop, m_Job_Out, m_Job_End;

    static void Reflect(engine::Type<Base2D>& type);

    // For a widget that may be missing: nothing is done, and every question is answered with true.

    /// Only if it is not showing.
    static void In2D(Base2D* widget, bool isLog = true);
    /// Only if it is showing.
    static void Out2D(Base2D* widget, bool isLog = true);
    static bool IsInEnd2D(const Base2D* widget) { return !widget || widget->IsInEnd(); }
    static bool IsProd2D(const Base2D* widget) { return !widget || widget->IsProd(); }
    static bool IsProdEnd2D(const Base2D* widget) { return !widget || widget->IsProdEnd(); }
    static bool IsLoadEndTex(const Base2D* widget) { return !widget || widget->IsLoadEndTex(); }
    static void SetVisible(Base2D* widget, bool isVisible);

    // Showing and hiding

    void In();
    void Out();
    /// The caller starts these on the widget.
    engine::Routine DelayIn(float delay);
    engine::Routine LoadEndTexIn();

    /// Showing: in any job but Idle, Out and End.
    virtual bool IsProd() const;
    /// In Idle or End.
    bool IsProdEnd() const { return m_JobFunc == m_Job_Idle || m_JobFunc == m_Job_End; }
    /// In any job but Idle and In.
    bool IsInEnd() const { return m_JobFunc != m_Job_Idle && m_JobFunc != m_Job_In; }

    /// Switches graphics, buttons and the animator; or, with a name, what the nodes of that name carry.
    void SetVisible(bool isVisible, std::string_view childName = {});
    /// All buttons, or the first of that name.
    void SetButtonInteractable(bool isVisible, std::string_view childName = {});
    /// Has an idle widget drawn once, out of sight. Call it in each frame until it gives true.
    virtual bool WarmUp();

    // Jobs

    GROUP GetProxyGroup() const override { return GROUP::BASE_2D; }
    void ProxyUpdate() override;
    /// The job first runs in the next step, with the timer at 0.
    void ChangeJob(JobFunc changeFunc);
    const JobFunc& GetNowJob() const { return m_JobFunc; }
    /// Seconds of game time since the job's first run.
    float JobTimer() const { return m_JobDeltaTimer; }
    bool IsWaitTimer(float WaitTime) const { return WaitTime <= m_JobDeltaTimer; }
    /// Calls LoadOriginal and waits for the pictures; meanwhile the widget counts as showing.
    void Load();
    bool IsLoadEnd() const { return m_IsLoadEnd; }
    /// Runs InitOriginal, unless it has run.
    void Prepare();

    // Children, as they were when the widget woke. A name that is not found is an error, and gives null.

    engine::Ref<engine::Image> GetImageInChildren(std::string_view imageName) const;
    engine::Ref<engine::RawImage> GetRawImageInChildren(std::string_view imageName) const;
    engine::Ref<engine::Text> GetTextInChildren(std::string_view textName) const;
    engine::Ref<engine::RichTextLabel> GetRichTextInChildren(std::string_view textName) const;
    engine::Ref<engine::RubyLabel> GetRubyRichTextInChildren(std::string_view textName) const;
    const Refs<engine::Image>& ChildImages() const { return m_cache_childImages; }
    const Refs<engine::RawImage>& ChildRawImages() const { return m_cache_childRawImages; }
    /// Those that were active at the first call.
    const Refs<engine::RectTransform>& RefRectTransforms() const;
    const PARAM_UI& LookupParamUI(std::string_view name);

    /// Remembers the active images on and below the node at the path `groupObjName`.
    void AddImageGroup(std::string_view key, std::string_view groupObjName);
    void SetVisibleImageGroup(std::string_view key, bool isVisible);

    // The animator on the widget's own node. States go by the keys that AddAnimatorState gave them.

    void AddAnimatorState(std::string_view key, std::string_view stateName);
    void Play(std::string_view key, int layer = DEFAULT_LAYER, float normalizeTime = 0.0f);
    /// True without an enabled animator.
    bool IsSameAnimatorState(std::string_view key, int layer = DEFAULT_LAYER) const;
    /// 1 without an enabled animator. Unless it is raw, it is wrapped into [0, 1).
    float GetNormalizedTime(int layer = DEFAULT_LAYER, bool bRawData = true) const;
    bool IsEnableCacheAnimator() const;
    void SetAnimatorEnabled(bool isEnabled);
    /// Clamped to 0..MAX_ANIME_SPEED; the speed of all 2D animation multiplies it.
    void SetAnimeSpeed(float speed);
    void ResetAnimeSpeed() { m_LocalAnimeSpeed = 1.0f; }

    /// Has the playing clip, for all who share it, call the method `key` at a normalised time.
    void AddEventAnimationClip(std::string_view key, float eventTime, int param, int layer = DEFAULT_LAYER);
    void DelEventAnimationClip(int layer = DEFAULT_LAYER);
    /// Good until that clip's events change.
    const engine::AnimationEvent* GetAnimationEvent(std::string_view clipName,
                                                    std::string_view eventFuncName) const;

    void SetInteger(std::string_view key, int param);
    void SetFloat(std::string_view key, float param);
    void SetBool(std::string_view key, bool param);
    void SetTrigger(std::string_view key);
    bool GetBool(std::string_view key) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer = DEFAULT_LAYER) const;
    void SetLayerWeight(float weight, int layer = DEFAULT_LAYER);

    // Pictures. An id is a place in the widget's sprite list. With `IsScene` the widget owns the handle.

    /// Starts a load, and gives its id or ERR_TEX.
    int AsyncLoadTex(const ASSET_PATH& path, bool IsScene = true);
    std::vector<int> AsyncLoadTex(std::span<const ASSET_PATH> path, bool IsScene = true);
    void AddQelSpriteInstance(const SPRITE_INST& SpriteInst);
    void AddQelSpriteInstance(std::span<const SPRITE_INST> instList);
    /// Whether every load has ended, well or badly.
    bool IsLoadEndTex() const;
    std::shared_ptr<engine::Sprite> GetLoadEndTex(int resID) const;
    std::shared_ptr<engine::Sprite> GetLoadEndTex(int resID, std::string_view spriteName) const;
    /// The next load takes its id.
    void ReleaseTex(int resID);
    void ReleaseTex();

    bool AsyncChangeTex(engine::Image* imageObject, int resId);
    bool AsyncChangeTex(engine::Image* imageObject, int resId, std::string_view spriteName);
    bool AsyncChangeTex(std::string_view imageName, int resId);

    /// Loads a picture, and shows it once all of the widget's loads have ended. Nothing happens on an
    /// inactive node. The forms with `const char*` keep a literal from being taken for `IsScene`.
    void AsyncLoadChangeTex(engine::Image* imageObject, const ASSET_PATH& path, bool IsScene = true);
    void AsyncLoadChangeTex(engine::Image* imageObject, const ASSET_PATH& path, std::string_view spriteName,
                            bool IsScene = true);
    void AsyncLoadChangeTex(engine::Image* imageObject, const ASSET_PATH& path, const char* spriteName,
                            bool IsScene = true);
    void AsyncLoadChangeTex(std::string_view imageName, const ASSET_PATH& path, bool IsScene = true);
    void AsyncLoadChangeTex(std::string_view imageName, const ASSET_PATH& path, std::string_view spriteName,
                            bool IsScene = true);
    void AsyncLoadChangeTex(std::string_view imageName, const ASSET_PATH& path, const char* spriteName,
                            bool IsScene = true);
    /// The same picture for each image of a list, which may have gaps. They show `placeholder` meanwhile.
    void AsyncLoadChangeTexs(const Refs<engine::Image>& images, std::string_view path,
                             const std::shared_ptr<engine::Sprite>& placeholder = nullptr);

    // The colour of all images and labels

    void SetAlpha(float alpha);
    void SetAlpha(std::string_view imageName, float alpha);
    void SetColor(float red, float green, float blue, float alpha);
    /// The only form that does not clamp.
    void SetColor(engine::Color color);
    /// The callback runs once for each graphic.
    void DoAlpha(float endAlpha, float time, const std::function<void()>& onCompletefunc = {});

    // Placement. `node` names one of RefRectTransforms, and is empty for the widget's own.

    /// With `IsRectTransform`, `pos` counts from the middle of the anchors on the reference screen.
    void SetPos(engine::Vector3 pos, bool IsRectTransform = false);
    engine::Vector3 GetPos(std::string_view node = {}) const;
    void SetScale(engine::Vector3 scale, std::string_view node = {});
    void SetScale(float scale, std::string_view node = {});
    void SetRotate(float rot);
    void SetRotate(engine::Vector3 rot);
    using QelBaseAgent::SetParent;
    /// These keep the local pose. Null makes the widget a root.
    void SetParent(const Base2D* parent, std::string_view node = {});
    void SetParent(const engine::RectTransform* parent);
    /// Both give zero outside a screen layer.
    engine::Vector3 GetPositionInCanvas() const;
    engine::Vector3 CalcPositionInWorld(engine::Vector3 Pos_l) const;

    // Marks for the jobs; In and Out clear their own. An end mark stops the stepping of its job.
    bool m_IsInStart = false;
    bool m_IsInEnd = false;
    bool m_IsOutStart = false;
    bool m_IsOutEnd = false;

protected:
    void OnWake() override;
    void OnStart() override { Prepare(); }
    void OnDestroy() override;

    /// Once, before the first frame or the first Play: the place for AddAnimatorState.
    virtual void InitOriginal() {}
    virtual void LoadOriginal() {}
    /// Starts the In animation and chooses the job.
    virtual void InOriginal() = 0;
    virtual void OutOriginal() { ChangeJob(m_Job_Out); }

    virtual void Job_LoadWait();
    virtual void Job_LoadEnd();
    virtual void Job_In() = 0;
    /// Lets the buttons work, and stops the stepping.
    virtual void Job_Loop();
    virtual void Job_Out();
    /// Hides everything and goes idle.
    virtual void Job_End();

    /// Whether the state that was played when the job was chosen has reached its end. False in the job's
    /// first run, when the animator may still report the state before.
    bool IsAnimationEnd() const { return m_JobDeltaTimer > 0.0f && GetNormalizedTime() >= 1.0f; }

    float m_JobDeltaTimer = 0.0f;
    bool m_EnableUpdateFunc = true;  ///< While false, neither the job nor its timer runs.
    engine::Ref<engine::Animator> m_cache_Animator;

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void Job_Idle() { m_EnableUpdateFunc = false; }
    void BuildCaches();
    void FollowAnimeSpeed();
    /// Null, with an error, for an unknown key.
    const std::string* StateOf(std::string_view key) const;

    /// Null unless the id's load has ended and is still held.
    const QelEngineBase::QelSpriteInstance* LoadedHandle(int resID) const;
    bool ShowSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) const;
    engine::Routine LoadAndChange(engine::Ref<engine::Image> image, ASSET_PATH path,
                                  std::optional<std::string> spriteName, bool IsScene);

    std::vector<engine::Graphic*> ImagesAndLabels() const;
    engine::RectTransform* FindRect(std::string_view node) const;
    engine::Ref<QelEngineBase::QelCanvasHelper> FindCanvasHelper() const;
    void BeginWarmUp();
    void EndWarmUp();

    JobFunc m_JobFunc = m_Job_Idle;
    bool m_IsChangeJob = false;
    bool m_IsLoadEnd = false;
    bool m_InitializeOnce = false;
    WARMUP_JOBNO m_WarmupJobno = WARMUP_JOBNO::WARMUP;

    Table<std::string> m_AnimatorStateList;
    float m_AllAnimeSpeed = 1.0f;
    float m_LocalAnimeSpeed = 1.0f;

    std::vector<SPRITE_INST> m_SpriteInstance;
    std::map<uint64_t, int> m_LatestLoad;  ///< For each image, the id of the picture asked for last.

    bool m_IsEndAwakeCache = false;
    Refs<engine::Graphic> m_cache_Graphics;  ///< Of every kind: also particles and bare touch areas.
    Refs<engine::Image> m_cache_childImages;
    Refs<engine::RawImage> m_cache_childRawImages;
    Refs<engine::Text> m_cache_Text;
    Refs<engine::RichTextLabel> m_cache_RichText;  ///< With the ruby labels.
    Refs<engine::RubyLabel> m_cache_RubyRichText;
    Refs<engine::Button> m_cache_Buttons;
    mutable std::optional<Refs<engine::RectTransform>> m_cache_RectTransforms;
    Table<Refs<engine::Image>> m_cache_ImageGroupList;
    Table<PARAM_UI> m_ParamUI;

    engine::Ref<engine::RectTransform> m_ParentRectTransform;  ///< The widget moves there when it wakes.
    bool m_IsLocal = false;  ///< True keeps its world position in that move.
};
