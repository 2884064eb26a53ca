// The game's key state: fed by the key events of all of the game's windows.
#pragma once

#include <QObject>
#include <vector>

namespace platform {

int VirtualKeyFromQt(int qtKey);

void KeyDown(int vk);   // marks the key down and pressed since its last query
void KeyStillHeld(int vk);  // down again, with no new mark (a repeat)
void KeyUp(int vk);     // the mark stays until the next query
void ReleaseAllKeys();  // every key up; marks stay
void ResetKeys();       // every key up and unmarked

void SetKeyQueryLogging(bool on);
std::vector<int> TakeKeyQueryLog();

class KeyFilter : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Application-wide, so keys count whichever of the game's windows has the focus.
void InstallKeyFilter();

}  // namespace platform
