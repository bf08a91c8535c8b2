#include "InfoCourseView.h"

namespace varnok {

InfoCourseView::InfoCourseView(TAdachForm& search, RunHost& host, MazeDocumentRef infoWindow,
                               RunHistory* history)
    : search_(search),
      host_(host),
      infoWindow_(std::move(infoWindow)),
      history_(history),
      previous_(search.courseView) {
    search_.courseView = this;
}

InfoCourseView::~InfoCourseView() {
    search_.courseView = previous_;
}

void InfoCourseView::ShowCourse(const TAdachForm& state, int routeIndex) {
    if (MazeDocument* window = infoWindow_.Get()) {
        host_.DrawRoute(*window, state.Route, routeIndex, 0, North, true);
        if (history_ != nullptr) history_->AddCourse(state.Route, routeIndex);
    }
}

}  // namespace varnok
