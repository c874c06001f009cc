/*
 * Feeds time, touches, keys and application events to the services and ends each of these calls
 * with settle, which finishes pending timers and removals.
 */
#include "platform/platform.h"

#include "platform/web/web_link.h"

namespace zandor {

// The header's order of declaration decides what is built first: clock and touches exist before
// the services that take them.
Platform::Platform(const PlatformSetup& setup, Host& program)
    : host(program),
      device(setup.device),
      assets(setup.assets),
      documents(setup.documents),
      temporary(setup.temporary),
      home(setup.home),
      random(setup.seed),
      audio(clock, program.makeSpeaker(clock)),
      director(clock, stage_, touches),
      social(documents, stage_, clock, touches),
      overlay(stage_.add()),
      alerts(stage_, device.screen(), touches, program) {}

void Platform::step() {
    downloader.deliver();
    clock.step();
    if (Scene* scene = director.scene()) scene->step();
    settle();
}

void Platform::touch(const Touch& touch) {
    Node* const root = alerts.isOpen() ? &alerts.view() : &stage_;
    // An open alert takes touches from the stage; while the director is in effect, the router gets
    // no root at all.
    touches.route(touch, director.inEffect() ? nullptr : root);
    settle();
}

bool Platform::key(Key key) {
    // The first taker stops the search, so an open alert consumes each key and onKeyEvent is asked
    // last.
    const bool consumed =
        alerts.isOpen() || (key == Key::back && social.closeDashboard()) || (onKeyEvent && onKeyEvent(key));
    settle();
    return consumed;
}

void Platform::applicationEvent(ApplicationEvent event) {
    if (onSystemEvent) onSystemEvent(event);
    settle();
}

void Platform::settle() {
    clock.settle();
    stage_.sweep();
}

DrawList Platform::draw() const {
    DrawList list;
    stage_.render(list);
    return list;
}

bool Platform::canOpenLink(const std::string& url) {
    return isWebLink(url);
}

void Platform::openLink(const std::string& url) {
    if (canOpenLink(url)) host.openInBrowser(url);
}

}  // namespace zandor
