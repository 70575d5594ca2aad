#include "students/KolonTablosu.h"

namespace students {

const KolonTanimi* KolonTablosu::kolon(const QString& sutun) const
{
    // The tables are made once: the index is made at the first look-up (and
    // again should columns be added after it).
    if (dizinBoyu_ != kolonlar.size()) {
        dizin_.clear();
        dizinBoyu_ = kolonlar.size();
        for (int i = int(kolonlar.size()) - 1; i >= 0; --i) {   // the first of a name wins
            dizin_.insert(kolonlar[size_t(i)].sutun, i);
            dizin_.insert(core::KucukAd(kolonlar[size_t(i)].sutun), i);
        }
    }
    if (const auto i = dizin_.constFind(sutun); i != dizin_.constEnd())
        return &kolonlar[size_t(*i)];
    if (const auto i = dizin_.constFind(core::KucukAd(sutun)); i != dizin_.constEnd())
        return &kolonlar[size_t(*i)];
    // Names equal only by a case rule beyond lower-casing.
    for (const KolonTanimi& k : kolonlar)
        if (k.sutun.compare(sutun, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

}  // namespace students
