// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources.h"

#include <QtGlobal>

// Outside any namespace, as the resource system wants it.
void InitialiseImages() {
    Q_INIT_RESOURCE(images);
}
