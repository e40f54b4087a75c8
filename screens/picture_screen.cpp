#include "picture_screen.h"

#include "frmizvestaj.h"

namespace korvanta {

void backToResults(ScreenModel& screens, FormId pictureScreen) {
    screens.close(pictureScreen);
    if (screens.find<frmizvestaj>())
        screens.show<frmizvestaj>();
}

} // namespace korvanta
