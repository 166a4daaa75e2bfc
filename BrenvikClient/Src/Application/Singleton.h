#pragma once

#include <cstdlib>

namespace Kovra
{

// The one object of T, created with new on the first call of instance() and deleted by a
// process-exit hook (atexit). GUI thread only.
template <typename T> class Singleton
{
public:
    static T* instance()
    {
        if (!object_)
        {
            object_ = new T;
            std::atexit(&destroy);
        }
        return object_;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static void destroy()
    {
        delete object_;
        object_ = nullptr;
    }

    static inline T* object_ = nullptr;
};

} // namespace Kovra
