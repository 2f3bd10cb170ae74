// Switching a running QTimer on again would restart its period, so an active timer is left alone.
#include "QtTimerSwitch.h"

QtTimerSwitch::QtTimerSwitch()
{
    timer2_.setInterval(DealInterval);
    timer1_.setInterval(ShuffleInterval);
    // The shuffle's 20 ms steps are what the player sees move; keep them even.
    timer1_.setTimerType(Qt::PreciseTimer);
}

void QtTimerSwitch::setEnabled(TimerId timer, bool on)
{
    if (timer == TimerId::Watch) {
        timer3On_ = on;
        return;
    }
    QTimer& t = timer == TimerId::Shuffle ? timer1_ : timer2_;
    if (!on)
        t.stop();
    else if (!t.isActive())
        t.start();
}

bool QtTimerSwitch::enabled(TimerId timer) const
{
    switch (timer) {
    case TimerId::Shuffle:
        return timer1_.isActive();
    case TimerId::Deal:
        return timer2_.isActive();
    case TimerId::Watch:
        break;
    }
    return timer3On_;
}
