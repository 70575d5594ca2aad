#pragma once
// The dormitory card "Act_YurtKarti": one card for each ticked row of the
// registration envelope screen's grid, two cards one above the other on an
// A4 page: the school, the student's identity and photo, school and
// department, home address and telephone, blood group, boarding place and
// registration date, the parents' occupations and work addresses (wrapped
// at word boundaries under their values), and the blank blocks the staff fill in by hand.

#include "documents/KayitRaporu.h"

namespace documents {

class YurtKartiRaporu : public KayitRaporu {
public:
    explicit YurtKartiRaporu(const grid::Grid& g);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // A parent's work address and postcode on the two lines of `alan`
    // ("…1" and "…2"), both in the value's column.
    void isAdresiYaz(QStringView alan, QStringView baslik, const QString& adres, const QString& postaKodu);
};

}  // namespace documents
