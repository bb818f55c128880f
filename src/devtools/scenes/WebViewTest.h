#pragma once

#include "engine/scene/Component.h"

/// Sits beside a UIWebViewPanel. It opens the page WEB_VIEW_TEST_PAGE and marks the panel's corners.
class WebViewTest : public engine::Component {
public:
    static void Reflect(engine::Type<WebViewTest>& type);

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::RectTransform>> Markers;  ///< Children of the layer's canvas.
};
