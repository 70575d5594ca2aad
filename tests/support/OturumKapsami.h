#pragma once
// A signed-in session for one test: the data root and the program folder point
// at a scratch folder, institution 1, the given school year, normal mode. On
// leaving, every database handle is closed and the earlier session comes back.

#include "core/Oturum.h"

#include <QString>

namespace testsupport {

class OturumKapsami {
public:
    OturumKapsami(const QString& kok, const QString& ogretimYili);
    ~OturumKapsami();
    OturumKapsami(const OturumKapsami&) = delete;
    OturumKapsami& operator=(const OturumKapsami&) = delete;

private:
    core::Oturum yedek_;
};

}  // namespace testsupport
