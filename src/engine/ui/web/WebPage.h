#pragma once

#include <map>
#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

/// A style sheet or a picture of a page. Both are empty when it could not be had.
struct WebResource {
    std::string styles;
    Bitmap picture;
};
/// By absolute address.
using WebResources = std::map<std::string, std::shared_ptr<const WebResource>>;

/// An HTML document in UTF-8, with CSS 2.1 and without scripts. It fetches nothing itself. Lengths are CSS
/// pixels from the page's top left corner.
class WebPage {
public:
    enum class ResourceKind { Styles, Picture };

    WebPage(const std::string& html, std::string address, const WebResources& resources);
    ~WebPage();

    /// What it asked for and `resources` lacked. With those fetched, make the page anew.
    const std::map<std::string, ResourceKind>& Missing() const;

    /// Sets the page for a window of that size, and returns its height. The other calls need this one first.
    float Lay(Vector2 window);
    /// The rows run from the top.
    Bitmap Paint(Rect area, float scale);
    /// The absolute address of the link at that point, or an empty text.
    std::string LinkAt(Vector2 point);

private:
    class Container;

    std::unique_ptr<Container> m_Container;
};

}  // namespace engine
