/*
 * Loads sprites in the background and puts them on images. Each load takes a slot in
 * m_SpriteInstance, and the slot's index is the id that callers use to query, show or release it.
 * Callers can load first, poll IsLoadEndTex and then call AsyncChangeTex, or let
 * AsyncLoadChangeTex run the whole sequence as a routine. All ids end when ReleaseTex without
 * arguments empties the list.
 */
#include "content/QelPackageLoader.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui2d/widget/Base2D.h"

using namespace engine;
using namespace QelEngineBase;

namespace {

// Marks a slot as free for reuse and as nothing to wait for.
bool IsDisposed(const Base2D::SPRITE_INST& entry) {
    return !entry.Inst || entry.Inst->DisposedValue();
}

}  // namespace

int Base2D::AsyncLoadTex(const ASSET_PATH& path, bool IsScene) {
    SPRITE_INST entry{QelPackageLoader::I()->LoadSpriteAsync(path), !IsScene};
    if (!entry.Inst) {
        Log::Error("テクスチャ読込失敗したので、差替え中止 path:{0} ", path.Text());
        return ERR_TEX;
    }
    // Reuses the first disposed slot, so live ids never shift: with slots 0 to 2 and slot 1
    // disposed the new id is 1, with none disposed it is 3.
    auto slot = std::ranges::find_if(m_SpriteInstance, IsDisposed);
    if (slot == m_SpriteInstance.end()) slot = m_SpriteInstance.emplace(slot);
    *slot = std::move(entry);
    return static_cast<int>(slot - m_SpriteInstance.begin());
}

std::vector<int> Base2D::AsyncLoadTex(std::span<const ASSET_PATH> path, bool IsScene) {
    std::vector<int> ids;
    for (const ASSET_PATH& address : path) ids.push_back(AsyncLoadTex(address, IsScene));
    return ids;
}

void Base2D::AddQelSpriteInstance(const SPRITE_INST& SpriteInst) {
    // Null or disposed handles are turned away, so every slot holds a handle and the other methods
    // can use Inst without a null check. The handle is shared with the giver, so disposing it here
    // affects both.
    if (!IsDisposed(SpriteInst)) m_SpriteInstance.push_back(SpriteInst);
}

void Base2D::AddQelSpriteInstance(std::span<const SPRITE_INST> instList) {
    for (const SPRITE_INST& entry : instList) AddQelSpriteInstance(entry);
}

// True for an empty list. It waits for every slot, so one slow load also holds back the routines
// whose own picture is ready.
bool Base2D::IsLoadEndTex() const {
    return std::ranges::all_of(m_SpriteInstance, [](const SPRITE_INST& entry) {
        return IsDisposed(entry) || entry.Inst->IsLoadEnd();
    });
}

const QelSpriteInstance* Base2D::LoadedHandle(int resID) const {
    if (resID < 0 || resID >= std::ssize(m_SpriteInstance)) return nullptr;
    const QelSpriteInstance* handle = m_SpriteInstance[resID].Inst.get();
    return handle->IsLoadEnd() ? handle : nullptr;
}

std::shared_ptr<Sprite> Base2D::GetLoadEndTex(int resID) const {
    const QelSpriteInstance* handle = LoadedHandle(resID);
    return handle ? handle->GetSubstance() : nullptr;
}

std::shared_ptr<Sprite> Base2D::GetLoadEndTex(int resID, std::string_view spriteName) const {
    const QelSpriteInstance* handle = LoadedHandle(resID);
    if (!handle) return nullptr;
    for (const std::shared_ptr<Sprite>& sprite : handle->GetSubstances()) {
        if (sprite && sprite->Name() == spriteName) return sprite;
    }
    return nullptr;
}

void Base2D::ReleaseTex(int resID) {
    if (resID < 0 || resID >= std::ssize(m_SpriteInstance)) return;
    const SPRITE_INST& entry = m_SpriteInstance[resID];
    // The slot stays in the list even after disposal, because erasing it would shift the ids
    // behind it.
    if (!entry.bDontReleaseTexture) entry.Inst->Dispose();
}

void Base2D::ReleaseTex() {
    for (int id = 0; id < std::ssize(m_SpriteInstance); ++id) ReleaseTex(id);
    // Handles marked bDontReleaseTexture were skipped above; here the widget just lets go of its
    // share in them.
    m_SpriteInstance.clear();
    m_LatestLoad.clear();
}

// On failure the image keeps the picture it had.
bool Base2D::ShowSprite(Image* image, std::shared_ptr<Sprite> sprite) const {
    if (!image) {
        Log::Error("Imageが見つからなかったので、差替え中止 ({0})", TypeName());
        return false;
    }
    if (!sprite) {
        Log::Error("テクスチャ読込失敗したので、差替え中止 image:{0} ({1})", image->Name(), TypeName());
        return false;
    }
    image->SetSprite(std::move(sprite));
    return true;
}

// Does not wait: while the load is still running GetLoadEndTex gives null, so this logs an error
// and returns false.
bool Base2D::AsyncChangeTex(Image* imageObject, int resId) {
    return ShowSprite(imageObject, GetLoadEndTex(resId));
}

bool Base2D::AsyncChangeTex(Image* imageObject, int resId, std::string_view spriteName) {
    return ShowSprite(imageObject, GetLoadEndTex(resId, spriteName));
}

bool Base2D::AsyncChangeTex(std::string_view imageName, int resId) {
    return AsyncChangeTex(GetImageInChildren(imageName), resId);
}

// The parameters are taken by value because the routine goes on after its caller has returned; a
// reference or string_view could dangle by then.
Routine Base2D::LoadAndChange(Ref<Image> image, ASSET_PATH path, std::optional<std::string> spriteName,
                              bool IsScene) {
    const int id = AsyncLoadTex(path, IsScene);
    if (id == ERR_TEX) co_return;
    // Holding the handle keeps its address from being reused, so the comparison after the wait
    // cannot mistake a new handle for this one.
    const std::shared_ptr<QelSpriteInstance> handle = m_SpriteInstance[id].Inst;
    // The latest request wins: if the image asks for id 3 and then id 4, the routine for 3 finds 4
    // here and leaves the image alone.
    m_LatestLoad[image.Id()] = id;
    while (!IsLoadEndTex()) co_yield NextFrame{};

    // Meanwhile the id may have gone to another picture, or the image been given a newer one.
    if (LoadedHandle(id) != handle.get() || m_LatestLoad[image.Id()] != id) co_return;
    ShowSprite(image, spriteName ? GetLoadEndTex(id, *spriteName) : GetLoadEndTex(id));
}

void Base2D::AsyncLoadChangeTex(Image* imageObject, const ASSET_PATH& path, bool IsScene) {
    StartRoutine(LoadAndChange(imageObject, path, std::nullopt, IsScene));
}

void Base2D::AsyncLoadChangeTex(Image* imageObject, const ASSET_PATH& path, std::string_view spriteName,
                                bool IsScene) {
    StartRoutine(LoadAndChange(imageObject, path, std::string(spriteName), IsScene));
}

// Needed for string literals: without this overload a const char* would convert to bool before
// string_view, and the name would be taken as IsScene.
void Base2D::AsyncLoadChangeTex(Image* imageObject, const ASSET_PATH& path, const char* spriteName,
                                bool IsScene) {
    AsyncLoadChangeTex(imageObject, path, std::string_view(spriteName), IsScene);
}

void Base2D::AsyncLoadChangeTex(std::string_view imageName, const ASSET_PATH& path, bool IsScene) {
    AsyncLoadChangeTex(GetImageInChildren(imageName), path, IsScene);
}

void Base2D::AsyncLoadChangeTex(std::string_view imageName, const ASSET_PATH& path,
                                std::string_view spriteName, bool IsScene) {
    AsyncLoadChangeTex(GetImageInChildren(imageName), path, spriteName, IsScene);
}

void Base2D::AsyncLoadChangeTex(std::string_view imageName, const ASSET_PATH& path, const char* spriteName,
                                bool IsScene) {
    AsyncLoadChangeTex(GetImageInChildren(imageName), path, spriteName, IsScene);
}

void Base2D::AsyncLoadChangeTexs(const Refs<Image>& images, std::string_view path,
                                 const std::shared_ptr<Sprite>& placeholder) {
    for (Image* image : images) {
        if (!image) continue;
        // Set before the load starts, so the placeholder cannot overwrite the loaded picture.
        if (placeholder) image->SetSprite(placeholder);
        AsyncLoadChangeTex(image, ASSET_PATH(path, false));
    }
}
