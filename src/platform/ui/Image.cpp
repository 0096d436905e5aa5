#include "platform/ui/Image.h"

#include "platform/ui/UiFields.h"

namespace platform {

namespace {
float ClampFill(float amount) {
    // Written so that NaN fails both tests and lands on 0.
    if (!(amount > 0.0f)) return 0.0f;
    if (!(amount < 1.0f)) return 1.0f;
    return amount;
}
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = ClampFill(amount); }

void Image::Reflect(FieldVisitor& v) {
    Widget::Reflect(v);
    AssetNameField(v, "sprite", sprite);
    ColorField(v, "color", color);
    Field(v, "fillAmount", fillAmount_);
    // A visitor may have written any value.
    fillAmount_ = ClampFill(fillAmount_);
}

}  // namespace platform
