// Draws a renderer into the shadow map.
#include "Shaders/Include/Mesh"

VARYING vec2 texCoord;

#ifdef VERTEX
uniform mat4 toCascade;

void main() {
    vec3 position, normal;
    PlaceVertex(position, normal);
    gl_Position = toCascade * vec4(position, 1.0);
    texCoord = vertexTexCoord;
}
#else
void main() {
#ifdef CUTOUT
    outColor = Textured(baseColor, texCoord);
#endif
}
#endif
