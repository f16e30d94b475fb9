// The least a freeglut program does to put one frame on screen in
// tabletop's window: the same display mode and size, one cleared frame,
// swapped. The reference for tabletop's start-up time and peak memory
// (scripts/bench-startup). Esc ends it when run by hand.
//
// With --draw the frame also holds one lit, textured triangle: what the
// driver charges for the first draw call of any program (on llvmpipe, the
// JIT of a shader variant), apart from anything tabletop itself does.
#include <GL/freeglut.h>
#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

namespace {

bool g_draw = false;

void DrawTriangle() {
  const unsigned char texels[2 * 2 * 4] = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glBegin(GL_TRIANGLES);
  glNormal3f(0.0f, 0.0f, 1.0f);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(-0.5f, -0.5f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(0.5f, -0.5f);
  glTexCoord2f(0.5f, 1.0f);
  glVertex2f(0.0f, 0.5f);
  glEnd();
}

void OnDisplay() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (g_draw) DrawTriangle();
  glutSwapBuffers();
}

void OnKeyboard(unsigned char key, int, int) {
  if (key == 27) std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--draw") == 0) g_draw = true;
  }
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(640, 480);
  glutCreateWindow("minimal glut");
  glutDisplayFunc(OnDisplay);
  glutKeyboardFunc(OnKeyboard);
  glutMainLoop();
  return 0;
}
