/*
 * Keeps one Deployment for the whole process, built on first use.
 */
#include "engine/app/Deployment.h"

namespace engine {

Deployment& Deployment::Current() {
  static Deployment deployment;
  return deployment;
}

}  // namespace engine
