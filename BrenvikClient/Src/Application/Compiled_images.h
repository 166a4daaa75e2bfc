#pragma once

// Registers the images compiled into the program (under ":/Images/Images/") for its lifetime.
// The program holds one for its whole run; tests that need the images hold one too.
class Compiled_images
{
public:
    Compiled_images();
    ~Compiled_images();
    Compiled_images(const Compiled_images&) = delete;
    Compiled_images& operator=(const Compiled_images&) = delete;
};
