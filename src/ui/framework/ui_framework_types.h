#pragma once
// Registers the framework's components under their type names for templates:
//   UIManager         widgetRoots: [{"name": .., "type": <root number 0-6>, "root": <path below it>}]
//   FadeWindow        inCurve, outCurve
//   LoadingWindow
//   ServerWaitWindow
namespace UI {

void RegisterFrameworkComponentTypes();

}  // namespace UI
