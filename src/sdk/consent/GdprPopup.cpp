#include "sdk/consent/GdprPopup.h"

void GdprPopup::ShowPopup() {}

void GdprPopup::ResetState() {}
