#include "Application/Compiled_images.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void register_images()
{
    Q_INIT_RESOURCE(Images);
}

static void unregister_images()
{
    Q_CLEANUP_RESOURCE(Images);
}

Compiled_images::Compiled_images()
{
    register_images();
}

Compiled_images::~Compiled_images()
{
    unregister_images();
}
