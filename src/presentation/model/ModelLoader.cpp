/*
 * Loads a template asynchronously and turns it into a hidden model instance. LoadModel clears
 * m_IsLoadEnd and LoadEndModel sets it again, so one load runs at a time. LoadInstant follows the
 * same path, but leaves the last step to Update.
 */
#include "presentation/model/ModelLoader.h"

#include "content/QelPackageLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "presentation/model/ModelController.h"

using namespace QelEngineBase;
using engine::Log;

// Releases the template alone; removing the model instance takes a call to Destroy.
ModelLoader::~ModelLoader() {
    if (m_QelTemplateInstance) m_QelTemplateInstance->Dispose();
}

void ModelLoader::Init() {
    Destroy();
    m_IsLoadEnd = true;
}

void ModelLoader::LoadModel(const ASSET_PATH& FilePath, bool /*IsScene*/) {
    if (!m_IsLoadEnd) return;
    Destroy();
    m_QelTemplateInstance = QelPackageLoader::I()->LoadTemplateAsync(FilePath);
    m_IsLoadEnd = false;
}

void ModelLoader::LoadInstant(const ASSET_PATH& FilePath, bool /*IsScene*/, engine::SceneNode* transform) {
    LoadModel(FilePath, false);
    m_AttachTransform = transform;
    m_bLoadInstant = true;
}

void ModelLoader::Update() {
    if (!m_bLoadInstant || !IsLoadEndModel()) return;
    LoadEndModel();
    m_AttachTransform = nullptr;
    m_bLoadInstant = false;
}

bool ModelLoader::IsLoadEndModel() const {
    // With no template requested there is nothing to wait for, so this is true as well.
    return !m_QelTemplateInstance || m_QelTemplateInstance->IsLoadEnd();
}

void ModelLoader::LoadEndModel() {
    if (m_IsLoadEnd || !m_QelTemplateInstance) return;
    // Set before the checks below, so that a failed load also counts as ended and LoadModel
    // accepts the next request.
    m_IsLoadEnd = true;
    if (!m_QelTemplateInstance->IsLoadEnd()) return Log::Error("ロードが終わっていない？");
    const auto source = m_QelTemplateInstance->GetSubstance();
    if (!source) return Log::Error("テンプレートファイルが見つかりませんでした");

    m_ModelObject = source->Instantiate(m_AttachTransform);
    if (!m_ModelObject) return Log::Error("インスタンスの生成に失敗");
    m_ModelController = m_ModelObject->AddComponent<ModelController>();
    m_ModelObject->SetActive(false);
    if (!source->Name().empty()) m_ModelObject->SetName(source->Name());
}

void ModelLoader::Destroy() {
    if (m_ModelObject) QelBaseAgent::SafeDestroy(m_ModelObject);
    m_ModelObject = nullptr;
    m_ModelController = nullptr;
    if (m_QelTemplateInstance) m_QelTemplateInstance->Dispose();
}
