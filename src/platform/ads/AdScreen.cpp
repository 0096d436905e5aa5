/*
 * Runs one show at a time from Present through the countdown to Close, telling the network's
 * viewer of each step. Running out and closing are separate: a finished show stays up until it is
 * closed, and ranOut_ carries the result over to the closed callback.
 */
#include "platform/ads/AdScreen.h"

#include <utility>

namespace platform::ads {

void AdScreen::Present(ShowOnScreen show, Viewer viewer) {
    CountShown(show.network, show.format);
    current_ = std::move(show);
    viewer_ = std::move(viewer);
    ranOut_ = false;
    pendingEnding_.reset();
    // The ending is copied for this show, so a later SetEnding affects the following shows and not
    // this one.
    if (ending_ != ShowEnding::Manual) pendingEnding_ = ending_;
}

void AdScreen::RunOut() {
    // The flag lets ranOut fire once per show, even when Finish follows a countdown that has
    // already ended.
    if (!current_ || ranOut_) return;
    ranOut_ = true;
    current_->countdown = 0.0;
    if (viewer_.ranOut) viewer_.ranOut();
}

void AdScreen::Close() {
    if (!current_) return;
    const bool watchedToEnd = ranOut_;
    current_.reset();
    pendingEnding_.reset();
    // The slot and the viewer are emptied before the callback runs, so closed may present another
    // show without having it wiped here.
    Viewer viewer = std::exchange(viewer_, {});
    if (viewer.closed) viewer.closed(watchedToEnd);
}

void AdScreen::Finish() {
    RunOut();
    Close();
}

void AdScreen::Click() {
    if (current_ && viewer_.clicked) viewer_.clicked();
}

void AdScreen::Advance(double seconds) {
    if (!current_) return;
    // A preset ending is carried out on the first Advance and not inside Present, so the network's
    // Present call returns before any callback comes.
    if (pendingEnding_) {
        const ShowEnding ending = *pendingEnding_;
        pendingEnding_.reset();
        if (ending == ShowEnding::Watched) Finish();
        if (ending == ShowEnding::Skipped) Close();
        return;
    }
    if (ranOut_) return;
    current_->countdown -= seconds;
    // The tolerance absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16, which
    // must count as zero.
    if (current_->countdown <= 1e-9) RunOut();
}

}  // namespace platform::ads
