#pragma once
// A picture for a document: PNG bytes with their pixel size and the size the
// picture takes on the page.
#include <string>

namespace docx {

struct Picture {
    std::string png;  // a whole PNG file
    int pixelWidth = 0;
    int pixelHeight = 0;
    // Size on the page, mm; 0 takes the pixel size at 96 dots per inch.
    double widthMm = 0;
    double heightMm = 0;
};

}  // namespace docx
