// Gives the factor by which the surface below is darkened.

uniform vec3 u_shade;  // What is left of the light where the key does not reach.

in vec2 v_point;
flat in vec4 v_shape;     // The half size without the corners, their radius, and the reach of the contact shadow.
flat in vec4 v_sweep;     // Where the caster's foot falls, and the way from there to where its top does.
flat in vec4 v_softness;  // The blur at the foot and at the top; the strength of the cast and contact shadows.

out vec4 o_color;

float DistanceOutside(vec2 point) {
    return length(max(abs(point) - v_shape.xy, 0.0)) - v_shape.z;
}

void main() {
    vec2 fromFoot = v_point - v_sweep.xy;
    float along = clamp(dot(fromFoot, v_sweep.zw) / (dot(v_sweep.zw, v_sweep.zw) + 1e-9), 0.0, 1.0);
    float blur = mix(v_softness.x, v_softness.y, along);
    float thrown = 1.0 - smoothstep(-blur, blur, DistanceOutside(fromFoot - v_sweep.zw * along));

    float nearness = clamp(1.0 - DistanceOutside(v_point) / v_shape.w, 0.0, 1.0);
    float contact = nearness * nearness * nearness;
    o_color = vec4(mix(vec3(1.0), u_shade, thrown * v_softness.z) * (1.0 - contact * v_softness.w), 1.0);
}
