#pragma once

#include "engine/base/Enum.h"

// Hints for an editor about how to show a field. Nothing reads them at run time.

/// Labels an array's elements with the names of an enumeration.
struct EnumIndexAttribute {
    explicit EnumIndexAttribute(const engine::EnumInfo& enumType) {
        for (const auto& member : enumType.members) _names.push_back(member.name);
    }

    std::vector<std::string> _names;
};

/// Marks a curve whose values or times lie in 0..1.
struct NormalizedAnimationCurveAttribute {
    bool NormalizeValue = true;
    bool NormalizeTime = true;
};

namespace qel {

/// Marks an EnumString field.
class EnumStringPropertyAttribute {
public:
    template <class T>
    explicit EnumStringPropertyAttribute(std::type_identity<T>)
        : _type(std::is_enum_v<T> || std::is_class_v<T> ? &typeid(T) : nullptr) {}

    /// Null unless it is an enumeration or a class.
    const std::type_info* type() const { return _type; }

private:
    const std::type_info* _type;
};

}  // namespace qel
