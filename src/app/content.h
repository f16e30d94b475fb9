#ifndef TABLETOP_APP_CONTENT_H
#define TABLETOP_APP_CONTENT_H

// Makes everything the program shows, in a fixed order; false when any
// object could not be made. What was made stays in its global for
// ReleaseContent.
bool CreateContent();

// Separate specular colour and anisotropic filtering, each with a warning
// when the driver lacks it. Called once after a successful CreateContent.
void EnableOptionalGLFeatures();

// Destroys every content object that exists, the GL state cache last.
void ReleaseContent();

#endif
