#pragma once
// What the two parent-letter screens (dormitory and study hall) set up alike:
// the students grid with its tick column, the bands grid "Sınırlar" and the
// length limit of the letter text box.

#include <initializer_list>

class QPlainTextEdit;
namespace grid { class Grid; }

namespace letters {

struct OgrenciKolonu {
    double genislik;
    const char* baslik;
    int uzunluk;  // longest text a cell takes; 0: no limit
};

// Column 1 is the tick (its own colours); the others are locked.
void OgrenciIzgarasiniKur(grid::Grid& g, std::initializer_list<OgrenciKolonu> kolonlar);
// Four locked columns (band, start, end, number of students), one row a warning.
void SinirIzgarasiniKur(grid::Grid& s);
// The box keeps at most kMektupMetniUzunlugu characters, typed or pasted; the
// caret and the changed mark stay as they were.
void MetinSiniriniKoru(QPlainTextEdit* kutu);

}  // namespace letters
